/*
 * Wires both buttons to Close, which releases the sheet and then resolves the promise behind
 * Answer.
 */
#include "services/screens/question_sheet.h"

namespace services {

REGISTER_COMPONENT(QuestionSheet);

void QuestionSheet::OnCreated() {
    yesButton.OnClick(this, [this] { Close(true); });
    noButton.OnClick(this, [this] { Close(false); });
}

void QuestionSheet::Close(bool isYes) {
    Release();
    answer.Resolve(isYes);
}

}  // namespace services

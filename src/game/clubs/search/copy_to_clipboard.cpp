/*
 * Copies the text that its owner has put in textToCopy when the button is clicked, then shows a
 * toast.
 */
#include "game/clubs/search/copy_to_clipboard.h"

#include "engine/platform/device.h"

namespace game {

REGISTER_COMPONENT(CopyToClipboard);

void CopyToClipboard::OnCreated() {
    Self<Button>().OnClick(this, [this] { CopyText(); });
}

void CopyToClipboard::CopyText() const {
    Device::CopyToClipboard(textToCopy);
    Device::ShowToast(Property<std::string>("toast"));
}

}  // namespace game

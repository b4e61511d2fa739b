#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"

namespace services {

// A sheet with a yes and a no, which closes on either.
class QuestionSheet : public engine::Component {
public:
    using Component::Component;

    engine::Task<bool> Answer() const { return answer.GetTask(); }

private:
    void OnCreated() override;
    void Close(bool isYes);

    engine::Button yesButton = Find<engine::Button>("yesButton");
    engine::Button noButton = Find<engine::Button>("noButton");
    engine::Promise<bool> answer;
};

}  // namespace services

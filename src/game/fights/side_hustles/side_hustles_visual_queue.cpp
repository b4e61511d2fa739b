/*
 * Keeps the badge in step with the controller's rewards. Init reads the current state first,
 * because the event is raised only on later finishes and claims; the controller must exist by
 * then.
 */
#include "game/fights/side_hustles/goon_side_hustles_controller.h"
#include "game/shell/bottom_bar/bottom_buttons_visual_queue.h"

namespace game {

// Badges the side hustles' button while a reward waits.
class SideHustlesVisualQueue : public BottomButtonsVisualQueue {
public:
    using BottomButtonsVisualQueue::BottomButtonsVisualQueue;

private:
    void Init() override {
        auto& controller = *GoonSideHustlesController::instance;
        Activate(controller.HasClaimableReward());
        controller.OnRewardClaimable.Add(this, [this](bool waiting) { Activate(waiting); });
    }
};

REGISTER_COMPONENT(SideHustlesVisualQueue);

}  // namespace game

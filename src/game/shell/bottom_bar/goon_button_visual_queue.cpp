#include "game/goons/model/goon_script.h"
#include "game/goons/model/item_script.h"
#include "game/shell/bottom_bar/bottom_buttons_visual_queue.h"

namespace game {

// Badges the goons tab while the player owns a goon or an item that they have not looked at.
class GoonButtonVisualQueue : public BottomButtonsVisualQueue {
public:
    using BottomButtonsVisualQueue::BottomButtonsVisualQueue;

private:
    void Init() override {
        Refresh();
        GoonItem::onOpened.Add(this, [this] { Refresh(); });
    }

    void Refresh() {
        const auto isUnopened = [](const auto& owned) { return !owned->Opened(); };
        Activate(std::ranges::any_of(GoonScript::InstantiatedGoonScripts(), isUnopened) ||
                 std::ranges::any_of(ItemScript::InstantiatedItemScripts(), isUnopened));
    }
};

REGISTER_COMPONENT(GoonButtonVisualQueue);

}  // namespace game

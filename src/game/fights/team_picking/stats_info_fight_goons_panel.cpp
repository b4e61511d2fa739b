/*
 * Lists the goons of both sides with their power, reading the line-ups from FightManager once, as
 * the popup is created. FightManager must therefore exist by then, and a line-up changed later
 * isn't picked up by a popup that already stands.
 */
#include "game/core/text/kmb_helper.h"
#include "game/fights/director/fight_manager.h"
#include "game/goons/cards/goon_icon_controller.h"
#include "game/goons/model/goon_script.h"

namespace game {
namespace {

// The popup that sets the power of the two line-ups side by side.
class StatsInfoFightGoonsPanel : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override {
        Fill(Find("attackingGoons"), FightManager::instance->Goons(true));
        Fill(Find("defendingGoons"), FightManager::instance->Goons(false));
    }

    void Fill(const Object& row, const LineUp& goons) const {
        for (const Handle<GoonScript>& goon : goons) {
            // A line-up can have empty slots; these get no entry, so the rows close up.
            if (goon) {
                const Object entry = Self().Spawn("entry", row);
                entry.GetComponentInChildren<GoonIconController>()->LoadAsAssignGoonPanelIcon(goon);
                entry.Set("power", "<sprite index=9>  " + KMBHelper::Create(goon->Power(), false));
            }
        }
    }
};

REGISTER_COMPONENT(StatsInfoFightGoonsPanel);

}  // namespace
}  // namespace game

/*
 * Ties the rename popup to the generic advert flow: editing the name refreshes the advert, the
 * condition decides whether the typed name is worth offering it for, and the reward applies that
 * name through the popup.
 */
#include "engine/text/text_tools.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/goons/screens/goon_rename_pop_up_script.h"
#include "game/goons/screens/goon_screen_script.h"
#include "game/shop/adverts/generic_ads_script.h"

namespace game {

// Renames the goon for an advert in place of diamonds, once a new name is typed.
class WatchAdToRename : public GenericAdsScript {
public:
    using GenericAdsScript::GenericAdsScript;

private:
    void OnCreated() override {
        GenericAdsScript::OnCreated();
        Popup()->inputField.OnEdited(this, [this](const std::string&) { Refresh(); });
    }

    bool CheckConditionOfShowing() const override {
        const std::string typed = ToUpper(Popup()->inputField.GetText());
        // Both names are upper-cased first, so typing "bob" for a goon called "BOB" does not count
        // as a new name.
        return !typed.empty() && typed != ToUpper(GoonScreenScript::instance->Goon()->Name());
    }

    void Reward() override {
        // The event is sent only if ChangeName reports success.
        if (Popup()->ChangeName()) {
            AnalyticsManager::SendGoogleAnalytics(
                "goonRenamed",
                {{"goonId", GoonScreenScript::instance->Goon()->data.id}, {"watchedAd", true}});
        }
    }

    Handle<GoonRenamePopUpScript> Popup() const {
        return Self().GetComponentInParent<GoonRenamePopUpScript>();
    }
};

REGISTER_COMPONENT(WatchAdToRename);

}  // namespace game

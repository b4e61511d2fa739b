/*
 * Builds one row per offer when it starts, then repaints the balance and the two club colours when
 * the points change, the club's record loads or the menu is enabled. It keeps no copy of either:
 * each repaint asks MoneyManager for the points and YourClub for the emblem.
 */
#include "game/clubs/emblem/emblem_rules.h"
#include "game/clubs/shop/club_shop_content_view.h"
#include "game/clubs/views/your_club.h"
#include "game/core/wallet/money_manager.h"

namespace game {

// Where members spend the points that club fights earn. It wears the club's colours.
class ClubShopMenu : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override {
        MoneyManager::instance->OnContributionPointsChanged.Add(this, [this] { UpdateUI(); });
        YourClub::instance->OnClubLoaded.Add(this, [this] { UpdateUI(); });
    }

    void OnStart() override {
        for (const ClubShopOffer& offer : ClubShopOffer::LoadAll()) {
            // The parent decides the section: an offer with forEveryone set goes under gifts, any
            // other under offers.
            const Object view =
                Object::Instantiate("ClubShopOffer", offer.forEveryone ? gifts : offers);
            view.RequireComponent<ClubShopContentView>()->SetOffer(offer);
        }
    }

    void OnEnabled() override { UpdateUI(); }

    void UpdateUI() const {
        // Before the record is read this is a default emblem; OnClubLoaded then brings the repaint
        // with the real one.
        const ClubEmblemIndexes& emblem = YourClub::instance->clubFirebasePart.clubEmblemIndexes;
        Self().Set("mainColor", Emblem::PaletteColor(emblem.quinaryColorIdx));
        Self().Set("otherColor", Emblem::PaletteColor(emblem.primaryColorIdx));
        contributionPointsText.Set(std::to_string(MoneyManager::instance->ContributionPoints()));
    }

    Text contributionPointsText = Find<Text>("contributionPointsText");
    Object offers = Find("offers");
    Object gifts = Find("gifts");
};

REGISTER_COMPONENT(ClubShopMenu);

}  // namespace game

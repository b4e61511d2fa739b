/*
 * Introduces the club that holds the stadium: its five defenders with their ranks, its emblem and
 * its name. The defenders come from the fight manager, while the ranks depend on the county alone.
 * The confirm button leads straight to the fight.
 */
#include "game/city/stadium/stadium_fight_popup_view.h"

#include "engine/text/text_tools.h"
#include "game/city/map/map_manager.h"
#include "game/clubs/emblem/set_index_as_uv.h"
#include "game/core/art/sprite_manager.h"
#include "game/fights/hub/fight_button_script.h"
#include "game/fights/pve/pve_fight_manager.h"
#include "game/goons/definitions/goon_data.h"

namespace game {
namespace {

// The defenders' club roles, by county: the nearer the country's end, the more senior they are.
constexpr int CLUB_RANKS[][DefenseTeam::SLOTS] = {
    {3, 3, 2, 3, 3}, {3, 2, 2, 2, 3}, {2, 2, 1, 2, 2}, {2, 1, 1, 1, 2}, {1, 1, 0, 1, 1},
};

}  // namespace

// Keeps the order of the defense team, so a position here is also a slot in the rank table.
std::vector<const GoonData*> StadiumDefenders() {
    const DefenseTeam team = PVEFightManager::instance->GetDefenders().team;
    std::vector<const GoonData*> defenders;
    for (const DefenderGoonFirebasePart& defender : team.defenseTeam) {
        defenders.push_back(GoonData::FindById(defender.goonId));
    }
    return defenders;
}

void StadiumFightPopupView::OnCreated() {
    const auto defenders = StadiumDefenders();
    // The county must be from 0 to 4, as the array access is not checked. In county 0 the middle
    // defender gets icon 2 and the others 3; in county 4 they get 0 and 1.
    const auto& ranks = CLUB_RANKS[MapManager::CurrentCountyInt()];
    for (std::size_t i = 0; i < goonImages.size(); ++i) {
        // Picture, rank and defender share one index. A team with fewer defenders than there are
        // pictures makes at() throw, and the template needs at least as many rank images as goon
        // images.
        goonImages[i].SetSprite(defenders.at(i)->icon);
        goonRanks[i].SetSprite(SpriteManager::Get().clubRankIcons[ranks[i]]);
    }

    const std::string club = ToUpper(MapManager::CurrentCountry().clubName);
    const auto emblem = FindComponent<SetIndexAsUV>("clubEmblem");
    emblem->UpdateUI(MapManager::CurrentCountry().stadiumFightClubEmblem);
    emblem->SetName(club);
    // The color tag covers just the club's name.
    Find<Text>("fightText")
        .Set("YOU'RE GONNA HAVE TO FIGHT AGAINST<color=#FCAE37> " + club +
             " </color>TO GET YOUR STADIUM BACK!");
    Find<Button>("confirmButton").OnClick(this, FightButtonScript::StadiumFightOnClick);
}

REGISTER_COMPONENT(StadiumFightPopupView);

}  // namespace game

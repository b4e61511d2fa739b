/*
 * Switches the clubs screen between its four menus, with ShowOnly as the one place that turns them
 * on and off. Buttons, a changed club id and calls from other screens all end there. The player's
 * club id decides between their own menus and the directory, and sends a request for their own
 * club to its menus instead of the page for joining.
 */
#include "game/clubs/views/club_menus_opener_script.h"

#include "engine/scene/later.h"
#include "game/cloud/load/load_manager.h"
#include "game/clubs/editing/create_club_script.h"
#include "game/clubs/views/join_club.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/scene/reference_manager.h"
#include "game/shell/context/prefabs_ui.h"

namespace game {

REGISTER_COMPONENT(ClubMenusOpenerScript);

ClubMenusOpenerScript::ClubMenusOpenerScript(Object object)
    : Component(std::move(object)), joinClub(FindComponent<JoinClub>("joinClub")) {}

void ClubMenusOpenerScript::OnCreated() {
    PlayerProfileManager::instance->OnClubIdSet.Add(this, [this] { FollowClubId(); });
    joinClubMenu.Find<Button>("closeButton").OnClick(this, [this] { ReturnToMenus(); });
    Find<Button>("openCreateClubButton").OnClick(this, [this] { OpenForm().OpenCreateClubMenu(); });
    Find<Button>("yourClub/editButton").OnClick(this, [this] { OpenForm().EditClub(); });
    LoadManager::WhenLoaded(this, [this] {
        FollowClubId();
        PlaceClubMenus();
    });
}

// They are out of reach during the tutorial, and made only after the screen itself.
void ClubMenusOpenerScript::PlaceClubMenus() const {
    if (!PlayerProfileManager::instance->TutorialFinished()) {
        return;
    }
    Later::Place(PrefabsUI::ClubMissionsMenu, Find("clubMissionsHolder"));
    Later::Place(PrefabsUI::ClubFightsMenu, Find("clubFightsHolder"));
    Later::Place(PrefabsUI::ClubShopMenu, Find("clubShopHolder"));
}

void ClubMenusOpenerScript::OnEnabled() {
    OpenMenus();
}

// The player may be let in or thrown out while they are looking.
void ClubMenusOpenerScript::FollowClubId() {
    const std::int64_t clubId = PlayerProfileManager::instance->ClubId();
    // The exchange stores the new id and yields the former one. Going from 0 to 7 reopens the
    // menus, while a second 7 leaves the player where they are.
    if (std::exchange(shownClubId, clubId) != clubId) {
        OpenMenus();
    }
}

void ClubMenusOpenerScript::OpenMenus() {
    yourClubButton.Click();
    ReturnToMenus();
}

void ClubMenusOpenerScript::OpenClub(std::int64_t clubId) {
    // The click comes first: if it enables this screen, OnEnabled opens the default menus, which
    // would otherwise replace the page chosen below.
    ReferenceManager::instance->ClubsButton().Click();
    if (clubId == PlayerProfileManager::instance->ClubId()) {
        OpenMenus();
        return;
    }
    // The page is shown before its read starts, since being disabled makes JoinClub cancel a read.
    ShowOnly(joinClubMenu);
    joinClub->LoadClub(clubId);
}

void ClubMenusOpenerScript::ShowClub(const ClubFirebasePart& club) {
    if (club.clubId == PlayerProfileManager::instance->ClubId()) {
        OpenMenus();
        return;
    }
    // Set while the page is still hidden, the record starts no member read; enabling the page then
    // does. In the other order, enabling would first read the members of the club shown before.
    joinClub->SetClubFirebasePart(club);
    ShowOnly(joinClubMenu);
}

void ClubMenusOpenerScript::ReturnToMenus() const {
    ShowOnly(PlayerProfileManager::instance->IsInClub() ? clubMenus : noClubMenus);
}

void ClubMenusOpenerScript::ShowOnly(const Object& shown) const {
    for (const Object& menu : {clubMenus, noClubMenus, joinClubMenu, createClubMenu}) {
        // createClubMenu is empty until OpenForm makes it, so it is passed over until then.
        if (menu) {
            menu.SetActive(menu == shown);
        }
    }
}

CreateClubScript& ClubMenusOpenerScript::OpenForm() {
    // The form is made once and kept, so later openings reuse it.
    if (!createClubMenu) {
        createClubMenu = Object::Instantiate("CreateClubMenu", Self());
    }
    ShowOnly(createClubMenu);
    return *createClubMenu.RequireComponent<CreateClubScript>();
}

}  // namespace game

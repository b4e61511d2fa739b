/*
 * Finds a player by name or id and sends them an invitation to the own club. Search shows one of
 * four parts at a time: the prompt, the searching text, the notice that nobody was found, or the
 * player's card. A hit is kept in found, which Invite reads later, so an invitation needs an
 * earlier successful search.
 */
#include "game/clubs/search/search_player_script.h"

#include "game/cloud/gateway/realtime_save_manager.h"
#include "game/clubs/members/player_info_script.h"
#include "game/clubs/views/your_club.h"
#include "game/core/text/strings.h"
#include "game/shell/popups/close_pop_up_button_script.h"
#include "game/shell/popups/create_panel.h"

namespace game {

REGISTER_COMPONENT(SearchPlayerScript);

namespace {

using namespace RealtimeSaveManager;

// A name comes before an id that reads the same.
Task<std::optional<User>> FindPlayer(std::string nameOrId) {
    // Text that can't be a database key can't name an entry either, so it counts as not found and
    // no path is built from it.
    if (!IsValidKey(nameOrId)) {
        co_return std::nullopt;
    }
    for (const DatabasePath& names : {takenUsernamesPath, takenUserIDsPath}) {
        const auto entry = co_await (names / nameOrId).Read();
        if (entry.Exists()) {
            co_return co_await ReadUser(entry.Child("firebaseId").Text());
        }
    }
    co_return std::nullopt;
}

}  // namespace

Task<> SearchPlayerScript::Open() {
    const PopUp popup = co_await CreatePanel::Open("UI_PU_SearchPlayer");
    popup->CloseOnBack();
}

void SearchPlayerScript::OnCreated() {
    searchButton.OnClick(this, [this] { Search(); });
    inputField.OnSubmitted(this, [this](const std::string&) { Search(); });
    Find<Button>("sendInviteButton").OnClick(this, [this] { Invite(); });
}

Task<> SearchPlayerScript::Search() {
    if (inputField.GetText().empty()) {
        ShowError(Strings::EnterTheNameOrIdOfThePlayerAndPressSearch());
        co_return;
    }
    // The disabled button doubles as the sign of a running search. Submitting the input field gets
    // here without the button, so the state has to be checked as well.
    if (!searchButton.IsInteractable()) {
        co_return;
    }
    ShowError("");
    ShowOnly(searchingText);
    searchButton.SetInteractable(false);
    const auto search = FindPlayer(inputField.GetText());
    // Waits without throwing, so that the button is enabled again after a failed search too.
    co_await search.Settled();
    searchButton.SetInteractable(true);

    if (search.Failed()) {
        ShowOnly(prompt);
        ShowError("THE SEARCH FAILED. PLEASE TRY AGAIN.");
    } else if (search.Result()) {
        found = search.Result();
        card.RequireComponent<PlayerInfoScript>()->SetUser(*found);
        ShowOnly(card);
    } else {
        ShowOnly(notFoundText);
    }
}

void SearchPlayerScript::Invite() const {
    const ClubFirebasePart& club = YourClub::instance->clubFirebasePart;
    if (!found) {
        // No search has found a player yet, so there is nobody to invite.
        ShowError(Strings::EnterTheNameOrIdOfThePlayerAndPressSearch());
    } else if (found->clubId == club.clubId) {
        ShowError(Strings::ThisPlayerIsAlreadyInYourClub());
    } else {
        inviteSentPopUp.RequireComponent<ClosePopUpButtonScript>()->Open();
        SendInviteNotification(found->firebaseId, club.clubId, club.clubName);
    }
}

void SearchPlayerScript::ShowOnly(const Object& shown) const {
    for (const Object& part : {prompt, searchingText, notFoundText, card}) {
        // Showing one part hides the other three, so callers needn't know which was visible
        // before.
        part.SetActive(part == shown);
    }
}

void SearchPlayerScript::ShowError(const std::string& error) const {
    errorText.Set(error);
}

}  // namespace game

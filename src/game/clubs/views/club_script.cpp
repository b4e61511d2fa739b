/*
 * Draws a club's record into whichever parts the template has, and reads its members separately. A
 * new record passes through Hold, which drops a former club's members and calls the virtual
 * UpdateUI; that leads to DrawRecord. The members come from LoadClubMembers, started when the view
 * is enabled or is given another club while on screen. When they arrive, only the count is
 * redrawn, and listeners of OnMembersLoaded do the rest.
 */
#include "game/clubs/views/club_script.h"

#include "engine/text/markup.h"
#include "game/cloud/gateway/reads.h"
#include "game/clubs/emblem/set_index_as_uv.h"
#include "game/clubs/search/copy_to_clipboard.h"
#include "game/clubs/views/country_tag.h"
#include "game/core/art/color_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/text/kmb_helper.h"
#include "game/core/text/strings.h"
#include "game/fights/scores/won_drew_lost_loader.h"

namespace game {

REGISTER_COMPONENT(ClubScript);

namespace {

// Uses the enum's value as the position, so the names must be listed in the enum's order. With
// three names, 2 gives the last and 3 gives the fallback text; a negative value becomes a huge
// index and gets the fallback too.
template <class Enum>
std::string NameOf(Enum value, std::initializer_list<Strings::Entry> names) {
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names.begin()[index]() : Strings::SomethingsWrong();
}

void SetIfPresent(const Text& text, const std::string& markup) {
    if (text) {
        text.Set(markup);
    }
}

}  // namespace

ClubScript::ClubScript(Object object)
    : Component(std::move(object)), setIndexAsUV(FindComponent<SetIndexAsUV>("clubEmblem")) {}

std::string ClubScript::GetAvailabilityString(ClubAvailability availability) {
    return NameOf(availability, {Strings::OpenToAll, Strings::RequestOnly, Strings::InviteOnly});
}

std::string ClubScript::GetLocalityString(Location location) {
    return NameOf(location, {Strings::Local, Strings::Global});
}

std::string ClubScript::GetRoleString(ClubMemberRole role) {
    return NameOf(role, {Strings::Leader, Strings::CoLeader, Strings::Officer, Strings::Member});
}

void ClubScript::OnEnabled() {
    if (clubFirebasePart.clubId != 0) {
        LoadClubMembers();
    }
    UpdateUI();
}

void ClubScript::SetClubFirebasePart(ClubFirebasePart club) {
    // Compared before Hold, which overwrites the stored id and would make the two equal.
    const bool another = club.clubId != clubFirebasePart.clubId;
    Hold(std::move(club));
    // A hidden view starts no read here, because OnEnabled will.
    if (another && IsActiveInHierarchy()) {
        LoadClubMembers();
    }
}

void ClubScript::Hold(ClubFirebasePart club) {
    // A newer record of the same club keeps the members already read.
    if (club.clubId != clubFirebasePart.clubId) {
        members.clear();
    }
    clubFirebasePart = std::move(club);
    UpdateUI();
}

Task<bool> ClubScript::LoadClubMembers() {
    // Kept aside because the view may be given another club during the wait.
    const std::int64_t clubId = clubFirebasePart.clubId;
    const auto read = RealtimeSaveManager::ReadClubMembers(clubId);
    co_await read.Settled();
    const bool loaded = !read.Failed();
    // An answer for a former club is dropped. If club 5 was asked for and 8 is now shown, the list
    // stays untouched, no event is raised and the result is false, even though the read itself may
    // have succeeded.
    if (clubId != clubFirebasePart.clubId) {
        co_return false;
    }
    if (loaded) {
        members = read.Result();
    }
    UpdateMembersText();
    OnMembersLoaded.Raise(loaded);
    co_return loaded;
}

void ClubScript::UpdateUI() {
    // A record without a name has not been read yet, so the template is left as it is.
    if (!clubFirebasePart.clubName.empty()) {
        DrawRecord(KMBHelper::Create(clubFirebasePart.clubRating, false));
    }
}

void ClubScript::DrawRecord(const std::string& rating) {
    const ClubFirebasePart& club = clubFirebasePart;
    setIndexAsUV->ShowClub(club);
    // The name and the message are escaped so that markup in them appears as plain text.
    SetIfPresent(clubNameText, EscapeMarkup(club.clubName));
    SetIfPresent(clubIdText, fmt::format("{}: {}", Strings::ClubId(), club.clubId));
    SetIfPresent(minMMRText, fmt::format("{}: {}", Strings::MinRating(), ToText(club.minMMR)));
    SetIfPresent(clubRatingText, rating);
    SetIfPresent(clubMessageText,
                 fmt::format("{}: \n{}", Strings::ClubMessage(), EscapeMarkup(club.clubMessage)));
    SetAvailabilityText();
    UpdateMembersText();
    if (clubCountry) {
        ShowCountry(clubCountry, club.countryCode);
    }
    if (copyToClipboardId) {
        copyToClipboardId.RequireComponent<CopyToClipboard>()->textToCopy =
            std::to_string(club.clubId);
    }
    if (wonDrewLost) {
        wonDrewLost.RequireComponent<WonDrewLostLoader>()->LoadData(
            PlayerProfileManager::instance->ClubId(), club.clubId);
    }
}

void ClubScript::SetAvailabilityText() const {
    if (!availabilityText) {
        return;
    }
    const auto& colors = ColorManager::Colors().clubAvailabilityColors;
    const auto index = static_cast<std::size_t>(clubFirebasePart.clubAvailability);
    // A value beyond the colour list, such as 3 in a list of three, gets a fallback text in white
    // instead of reading past the end.
    const bool known = index < colors.size();
    availabilityText.Set(known ? GetAvailabilityString(clubFirebasePart.clubAvailability)
                               : Strings::Oops());
    availabilityText.SetColor(known ? colors[index] : Color{1, 1, 1, 1});
}

// The stored count is not kept up to date, so the list has the last word.
void ClubScript::UpdateMembersText() {
    // An empty list may just mean that nothing has been read, so the stored count stands. With 14
    // members read and a stored count of 12, the text becomes 14/50.
    if (!members.empty()) {
        clubFirebasePart.clubMemberCount = static_cast<int>(members.size());
    }
    SetIfPresent(membersText, fmt::format("{}/{}", clubFirebasePart.clubMemberCount, MAX_MEMBERS));
}

}  // namespace game

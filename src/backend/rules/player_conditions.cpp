/*
 * Decides what players may do with their own records, with each other's inboxes, with claims on
 * names and ids, and with the scores between two of them. Conditions that judge an edit compare
 * the node before and after the write, so it does not matter whether the request aims at the node
 * or below it. A few treat a write at the node itself differently, because only there does it
 * replace the whole record. `AddsOne` and `SidesOf` serve the club conditions too.
 */
#include "backend/rules/clubs.h"
#include "backend/rules/conditions.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace backend::conditions {
namespace {

bool IsBlank(const Json& value) {
    return value.is_null() || value == "";
}

// The fight screens give other texts in this place a meaning, and rewards, of their own.
bool IsCountryOrBlank(const Json& value) {
    const std::string code = TextOf(value);
    // The bound keeps to ASCII, so that bytes of other letters do not pass under some locale.
    const auto isLetter = [](unsigned char c) { return c < 0x80 && std::isalpha(c); };
    return IsBlank(value) || (code.size() == 2 && std::ranges::all_of(code, isLetter));
}

bool MaySendClubNotification(const Access& access) {
    Database& database = access.database;
    const Json& kind = ChildOf(access.value, "clubNotificationType");
    if (kind == ClubNotificationType::Invited) {
        // An invitation opens a closed club, so it must come from inside.
        const std::string club = ClubKey(ChildOf(access.value, "clubId"));
        return RoleIn(database, club, access.me) != ClubRole::Outsider;
    }
    if (kind == ClubNotificationType::MissionFinished) {
        // This one pays on receipt.
        const std::string club = ClaimedClub(database, access.me);
        // The sender's claimed club counts only because `RoleIn` confirms it, and the recipient
        // must be in that same club.
        return RoleIn(database, club, access.me) != ClubRole::Outsider &&
               RoleIn(database, club, access.Subject()) != ClubRole::Outsider;
    }
    // Anything but a small integer might be read as one of the two above.
    const std::int64_t number = IntegerOf(kind).value_or(-1);
    // 3 and 7 have been dealt with, so 4 passes here while 300 or a missing kind does not.
    return number >= 0 && number <= std::numeric_limits<std::int8_t>::max();
}

bool MaySendNotification(const Access& access) {
    const Json& record = access.value;
    // Either field may be blank, but one that is filled in must name the sender. The fight branch
    // below goes further and needs opponentId filled in.
    for (const char* field : {"playerId", "opponentId"}) {
        if (const Json& sender = ChildOf(record, field); !IsBlank(sender) && sender != access.me) {
            return false;
        }
    }
    const Json& type = ChildOf(record, "type");
    if (type == NotificationType::Fight) {
        return ChildOf(record, "opponentId") == access.me &&
               IsCountryOrBlank(ChildOf(record, "opponentCountry"));
    }
    if (type == NotificationType::Club) {
        return MaySendClubNotification(access);
    }
    // This last type can only be put into the sender's own inbox.
    return type == NotificationType::Hustle && Owner(access);
}

bool IsFreeOrMine(const Access& access) {
    const Json claim = access.Before();
    return claim.is_null() || ChildOf(claim, "firebaseId") == access.me;
}

}  // namespace

bool Owner(const Access& access) {
    return access.Subject() == access.me;
}

bool NamedPlayer(const Access& access) {
    return access.Key() == access.me;
}

bool RatingQuery(const Access& access) {
    return access.query && access.query->orderBy == "MMR";
}

bool OwnerAddingNoMail(const Access& access) {
    // A write below the node cannot slip mail in through this rule, since paths from
    // Users/{u}/mail downwards fall to that longer pattern.
    if (!Owner(access) || !access.AimsAtRuleNode()) {
        return Owner(access);
    }
    const Json& mail = ChildOf(access.value, "mail");
    // A write of the whole record may leave the mail out or repeat what is stored, but not alter
    // it.
    return mail.is_null() || mail == access.database.Get(access.path / "mail");
}

bool OwnerRemoving(const Access& access) {
    return Owner(access) && access.value.is_null();
}

bool OwnerEditingProfile(const Access& access) {
    if (!Owner(access)) {
        return false;
    }
    const Json before = access.Before();
    const Json after = access.After();
    const Json& country = ChildOf(after, "country");
    // An absent isBanned is null on both sides and so counts as unchanged. A country that would
    // not pass today is still accepted if it was there before, so that an old profile can be
    // saved.
    return (after.is_object() || after.is_null()) &&
           ChildOf(after, "isBanned") == ChildOf(before, "isBanned") &&
           (IsCountryOrBlank(country) || country == ChildOf(before, "country")) &&
           GivesNoRank(before, after);
}

bool OwnerOrWinner(const Access& access) {
    // A time to come would shield the player from attacks, and a missing profile must stay missing.
    const auto time = IntegerOf(access.After());
    // Others must write an integer, so they cannot clear the field. The first two keys are the
    // profile, whose existence is checked because writing a child would create it.
    return Owner(access) || (time && *time <= access.database.Now() &&
                             access.database.Exists(access.path.Prefix(2)));
}

bool NotificationSenderOrOwner(const Access& access) {
    // A new record is judged as something sent, even in the player's own inbox, so owning the
    // inbox does not excuse false contents.
    if (IsPush(access)) {
        return MaySendNotification(access);
    }
    if (!Owner(access)) {
        return false;
    }
    const Json after = access.After();
    return after.is_null() || DifferOnlyIn(access.Before(), after, {"seen", "retaliated"});
}

bool EitherPlayer(const Access& access) {
    return std::ranges::count(SidesOf(access.Subject()), access.me) > 0;
}

bool EitherPlayerAddingOne(const Access& access) {
    return EitherPlayer(access) && AddsOne(access);
}

bool ClaimIfFree(const Access& access) {
    // The claim must equal this one-field object exactly; an extra field or another player's id
    // fails.
    return IsFreeOrMine(access) && access.After() == Json{{"firebaseId", access.me}};
}

bool ClaimIfFreeOrRelease(const Access& access) {
    // `ClaimIfFree` refuses null, so a release needs its own branch, which asks only that the
    // claim be the player's or already free.
    return access.After().is_null() ? IsFreeOrMine(access) : ClaimIfFree(access);
}

// A device takes the town for itself alone, and never for another. The one that holds it may also
// let it go, as when the account is deleted.
bool OwnerTakingTown(const Access& access) {
    if (!Owner(access) || !access.AimsAtRuleNode()) {
        return false;
    }
    const Json holder = access.Before();
    // The stored holder is not looked at when taking the town, so a new device can take over from
    // an old one. Letting go is for the current holder, or changes nothing.
    return access.value == access.stream ||
           (access.value.is_null() && (holder.is_null() || holder == access.stream));
}

bool AddsOne(const Access& access) {
    return access.After() == Sum(access.Before(), 1);
}

std::vector<std::string> SidesOf(const std::string& key) {
    constexpr std::string_view VERSUS = "-vs-";
    const std::size_t middle = key.find(VERSUS);
    if (middle == std::string::npos) {
        return {};
    }
    // The first separator decides. In "abc-vs-def" it stands at 3 and is 4 long, so the second
    // side starts at 7.
    return {key.substr(0, middle), key.substr(middle + VERSUS.size())};
}

}  // namespace backend::conditions

#include "backend/rules/rules.h"

#include "backend/rules/conditions.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace backend {
namespace {

using namespace conditions;
using Condition = bool (*)(const Access&);

bool AnyPlayer(const Access&) {
    return true;
}

// Stands for `AnyPlayer` and also admits those who have not signed in.
bool Anyone(const Access& access) {
    return AnyPlayer(access);
}

constexpr Condition NOBODY = nullptr;

struct Rule {
    const char* pattern;  // {x} stands for any key, a|b for either
    Condition read;
    Condition write;
};

// The longest pattern that leads to a path decides; where there is none, nothing is allowed. The
// operator and the jobs are never asked.
// clang-format off
constexpr Rule RULES[] = {
    // pattern                                         read          write
    {"Users/{u}",                                      Owner,        OwnerAddingNoMail},
    {"Users/{u}/mail",                                 Owner,        OwnerRemoving},
    {"Users/{u}/goons/{id}/goonName|essenceLevel|starLevelControl|currXP",
                                                       AnyPlayer,    Owner},
    {"Users/{u}/items/{id}/level",                     AnyPlayer,    Owner},

    {"UserProfiles",                                   RatingQuery,  NOBODY},
    {"UserProfiles/{u}",                               AnyPlayer,    OwnerEditingProfile},
    {"UserProfiles/{u}/isBanned",                      AnyPlayer,    NOBODY},
    {"UserProfiles/{u}/clubId",                        AnyPlayer,    OwnerOrManagerSettingClub},
    {"UserProfiles/{u}/clubRole",                      AnyPlayer,    OwnerOrManagerSettingRole},
    {"UserProfiles/{u}/lastBeatenAndNotifiedTimestamp",
                                                       AnyPlayer,    OwnerOrWinner},

    {"UserNotifications/{u}",                          Owner,        OwnerRemoving},
    {"UserNotifications/{u}/{id}",                     Owner,        NotificationSenderOrOwner},

    {"Clubs/{c}",                                      AnyPlayer,    FounderLeaderOrRating},
    {"ClubMembers/{c}",                                AnyPlayer,    NOBODY},
    {"ClubMembers/{c}/{u}",                            AnyPlayer,    MembershipChange},
    {"ClubJoinRequests/{c}",                           ClubMember,   NOBODY},
    {"ClubJoinRequests/{c}/{id}",                      ClubMember,   ApplicantOrReviewer},
    {"ClubMissions/{c}",                               ClubMember,   NOBODY},
    {"ClubMissions/{c}/0|1",                           ClubMember,   ClubMember},
    {"ClubChats/{c}/messages",                         ChatReader,   NOBODY},
    {"ClubChats/{c}/messages/{id}",                    ChatReader,   ChatSender},
    {"ClubChats/{c}/seen/{u}",                         NamedPlayer,  NamedPlayer},
    {"ClubShopPurchases/{c}/{id}",                     NOBODY,       GiftBuyer},

    {"ClubFightIds/{c}",                               ClubMember,   NOBODY},
    {"ClubFights/{f}",                                 Fighter,      NOBODY},
    {"ClubFights/{f}/result",                          Fighter,      FighterSettingNumber},
    {"ClubFights/{f}/nodes/{n}/club1Possession|neutralPossession|nodeOwner",
                                                       Fighter,      FighterSettingNumber},
    {"ClubFights/{f}/contributionLists/{c}/{u}",       Fighter,      FighterContributing},

    {"FightScores/{a-vs-b}",                           EitherPlayer, NOBODY},
    {"FightScores/{a-vs-b}/won|lost|drew",             EitherPlayer, EitherPlayerAddingOne},
    {"ClubFightScores/{x-vs-y}",                       EitherClub,   NOBODY},
    {"ClubFightScores/{x-vs-y}/won|lost|drew",         EitherClub,   EitherClubAddingOne},

    {"TakenUserIDs/{n}",                               AnyPlayer,    ClaimIfFree},
    {"TakenUsernames/{name}",                          AnyPlayer,    ClaimIfFreeOrRelease},
    {"TakenClubNames/{name}",                          AnyPlayer,    NameClaimByLeader},
    {"TakenPromoCodes/{code}",                         AnyPlayer,    NOBODY},

    {"MessagingTokens|Telemetry/{u}",                  NOBODY,       Owner},
    {"Transactions|Affiliates/{id}",                   NOBODY,       IsPush},
    {"PlayerReports|ClubReports/{target}/{u}",         NOBODY,       NamedPlayer},

    {"RankLists|LoginRewards|SpecialOffers",           AnyPlayer,    NOBODY},
    {"isUndergoingMaintenance|versions|GlobalParameters",   AnyPlayer,    NOBODY},
    {"TosAndPpVersions",                               Anyone,       NOBODY},
};
// clang-format on

// Cuts the text up to the next separator off the front of `text`.
std::string_view TakePiece(std::string_view& text, char separator) {
    const std::string_view piece = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

bool Fits(std::string_view segment, std::string_view key) {
    if (segment.starts_with('{')) {
        return true;
    }
    while (!segment.empty()) {
        if (TakePiece(segment, '|') == key) {
            return true;
        }
    }
    return false;
}

// The pattern's length if it leads to `path`, or else 0.
std::size_t MatchedDepth(std::string_view pattern, const Path& path) {
    std::size_t depth = 0;
    for (; !pattern.empty(); ++depth) {
        if (depth == path.Depth() || !Fits(TakePiece(pattern, '/'), path[depth])) {
            return 0;
        }
    }
    return depth;
}

struct Match {
    Rule rule = {"", NOBODY, NOBODY};
    std::size_t depth = 0;
};

Match RuleFor(const Path& path) {
    Match best;
    for (const Rule& rule : RULES) {
        if (const std::size_t depth = MatchedDepth(rule.pattern, path); depth > best.depth) {
            best = {rule, depth};
        }
    }
    return best;
}

}  // namespace

bool MayRead(Database& database, const std::string& uid, const Path& path,
             const std::optional<Query>& query) {
    const auto [rule, depth] = RuleFor(path);
    if (uid.empty()) {
        return rule.read == Anyone;
    }
    return rule.read && rule.read({database, uid, path, depth, Json(), query ? &*query : nullptr});
}

bool MayWrite(Database& database, const std::string& uid, const Path& path, const Json& stored) {
    const auto [rule, depth] = RuleFor(path);
    return !uid.empty() && rule.write && rule.write({database, uid, path, depth, stored, nullptr});
}

bool IsForClubMembers(const Path& path) {
    const Condition read = RuleFor(path).rule.read;
    return read == ClubMember || read == ChatReader || read == Fighter || read == EitherClub;
}

bool AffectsReadRights(const Path& path) {
    return path.Depth() == 0 || path[0] == "ClubMembers";
}

void KeepBan(Database& database, const Path& path, Json& stored) {
    if (path.Depth() != 2 || path[0] != "UserProfiles" ||
        !(stored.is_object() || stored.is_null())) {
        return;
    }
    if (Json ban = database.Get(path / "isBanned"); !ban.is_null()) {
        stored["isBanned"] = std::move(ban);
    }
}

}  // namespace backend

/*
 * Holds the table of who may read and write what, and finds the rule for a request. On first use
 * the patterns are cut into segments and indexed by their first key; `RuleFor` then picks the
 * longest one that fits the front of the path, and `MayRead` and `MayWrite` call its condition
 * with an `Access` made for that call. A rule therefore covers everything below its node until a
 * longer pattern takes over. The remaining functions answer questions about club membership that
 * follow from the table, and look after the holder of a town and a player's ban.
 */
#include "backend/rules/rules.h"

#include "backend/rules/conditions.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <unordered_map>
#include <vector>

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

// `MayRead` and `MayWrite` test for this null before they call a condition.
constexpr Condition NOBODY = nullptr;

struct Rule {
    // A condition that uses `Access::Subject` needs a pattern of two segments or more: it reads
    // `path[1]`, and a path is only known to be as long as the pattern that matched it.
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

    {"TownHolders/{u}",                                Owner,        OwnerTakingTown},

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
    // One more than the piece steps over the separator. The last piece has none after it, and the
    // minimum then stops at the end of the text: "a|b" gives "a", then "b", and leaves nothing.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

// A rule's pattern, cut up once: for each segment the keys that it admits, or none for any key.
struct CutRule {
    const Rule* rule;
    std::vector<std::vector<std::string_view>> segments;
};

const std::vector<CutRule>& CutRules() {
    // Built once and then left alone, which `IndexedRules` relies on, as it keeps pointers to the
    // elements. The string views stay valid because they look into the literals of `RULES`.
    static const std::vector<CutRule> cut = [] {
        std::vector<CutRule> all;
        for (const Rule& rule : RULES) {
            CutRule& entry = all.emplace_back(CutRule{&rule, {}});
            for (std::string_view pattern = rule.pattern; !pattern.empty();) {
                std::string_view segment = TakePiece(pattern, '/');
                auto& keys = entry.segments.emplace_back();
                // A segment in braces adds no keys, and the empty list is what marks it as open to
                // any. ClubMissions/{c}/0|1 becomes three lists: ClubMissions alone, none, and 0
                // with 1.
                while (!segment.empty() && !segment.starts_with('{')) {
                    keys.push_back(TakePiece(segment, '|'));
                }
            }
        }
        return all;
    }();
    return cut;
}

// The pattern's length if it leads to `path`, or else 0.
std::size_t MatchedDepth(const CutRule& cut, const Path& path) {
    // A pattern longer than the path does not lead to it. The other way round is fine: keys beyond
    // the pattern's end are not compared, which is how a rule reaches the nodes below its own.
    if (cut.segments.size() > path.Depth()) {
        return 0;
    }
    for (std::size_t depth = 0; depth < cut.segments.size(); ++depth) {
        const auto& keys = cut.segments[depth];
        if (!keys.empty() && std::ranges::find(keys, path[depth]) == keys.end()) {
            return 0;
        }
    }
    // Patterns have at least one segment, so a match is never mistaken for the 0 that means none.
    return cut.segments.size();
}

struct Match {
    // What is returned when no pattern fits: neither reading nor writing is allowed.
    Rule rule = {"", NOBODY, NOBODY};
    std::size_t depth = 0;
};

// The rules that may lead to a path, by its first key, in the order of the table. Those that admit
// any first key are in every list, and make up the list of keys that no rule names.
struct RulesByRoot {
    std::unordered_map<std::string_view, std::vector<const CutRule*>> named;
    std::vector<const CutRule*> others;

    const std::vector<const CutRule*>& For(std::string_view root) const {
        const auto found = named.find(root);
        return found == named.end() ? others : found->second;
    }
};

const RulesByRoot& IndexedRules() {
    static const RulesByRoot index = [] {
        RulesByRoot byRoot;
        // The named first keys are all gathered before any list is filled, so that a rule open to
        // any first key reaches every list, even one whose name appears later in the table. A name
        // that several rules share is entered once.
        for (const CutRule& cut : CutRules()) {
            for (std::string_view root : cut.segments.front()) {
                byRoot.named.try_emplace(root);
            }
        }
        for (const CutRule& cut : CutRules()) {
            const auto& roots = cut.segments.front();
            for (auto& [root, rules] : byRoot.named) {
                if (roots.empty() || std::ranges::find(roots, root) != roots.end()) {
                    // Rules are added in table order, which `RuleFor` needs to settle ties.
                    rules.push_back(&cut);
                }
            }
            if (roots.empty()) {
                byRoot.others.push_back(&cut);
            }
        }
        return byRoot;
    }();
    return index;
}

Match RuleFor(const Path& path) {
    Match best;
    // The root has no first key to look up, and no rule covers it.
    if (path.Depth() == 0) {
        return best;
    }
    for (const CutRule* cut : IndexedRules().For(path[0])) {
        // The strict comparison lets the earlier of two equally long patterns win. For
        // UserProfiles/x/isBanned the three-segment pattern beats UserProfiles/{u}, so its
        // `NOBODY` holds even for the profile's owner.
        if (const std::size_t depth = MatchedDepth(*cut, path); depth > best.depth) {
            best = {*cut->rule, depth};
        }
    }
    return best;
}

}  // namespace

bool MayRead(Database& database, const std::string& uid, const Path& path,
             const std::optional<Query>& query) {
    const auto [rule, depth] = RuleFor(path);
    if (uid.empty()) {
        // Without a uid the condition is compared and not called, so `Anyone` must remain a
        // function distinct from `AnyPlayer`, even though both give the same answer.
        return rule.read == Anyone;
    }
    return rule.read &&
           rule.read({database, uid, path, depth, Json(), query ? &*query : nullptr, {}});
}

bool MayWrite(Database& database, const std::string& uid, const Path& path, const Json& stored,
              std::string_view stream) {
    const auto [rule, depth] = RuleFor(path);
    // Writing takes a uid whatever the condition is; `Anyone` opens reading alone.
    return !uid.empty() && rule.write &&
           rule.write({database, uid, path, depth, stored, nullptr, stream});
}

std::string TownHolderKey(const std::string& uid) {
    return "town/" + uid;
}

// A town that no load has taken yet, as one saved before there were holders, is open to every
// device. One that its holder has let go, as when the account was deleted, is open to none.
bool IsLeftBehind(Database& database, const std::string& uid, std::string_view stream) {
    const Json holder = database.Record(TownHolderKey(uid));
    // The object that `TownHolderRecord` leaves after a release equals no stream, so every device
    // counts as left behind.
    return !holder.is_null() && holder != stream;
}

Json TownHolderRecord(const Json& stored, bool byPlayer) {
    // A release by the player is kept as an object instead of null, because null would read as a
    // town never taken and open it to every device. A null that does not come from the player
    // stays null.
    return stored.is_null() && byPlayer ? Json{{"letGo", true}} : stored;
}

bool IsForClubMembers(const Path& path) {
    const Condition read = RuleFor(path).rule.read;
    // Compares the functions themselves, without calling them, so the answer concerns the kind of
    // path and not a particular player. A read condition that is not listed here counts as open to
    // others than members.
    return read == ClubMember || read == ChatReader || read == Fighter || read == EitherClub;
}

bool AffectsReadRights(std::string_view code) {
    // The code is worked out once and kept, as the path does not change.
    static const std::string members = Path("ClubMembers").Code();
    return code.empty() || code.starts_with(members);
}

void KeepBan(Database& database, const Path& path, Json& stored) {
    // Only a write of a whole profile could drop the ban by leaving it out. Values that are
    // neither object nor null are passed over, since a child cannot be set on them.
    if (path.Depth() != 2 || path[0] != "UserProfiles" ||
        !(stored.is_object() || stored.is_null())) {
        return;
    }
    if (Json ban = database.Get(path / "isBanned"); !ban.is_null()) {
        // Setting a child turns null into an object, so deleting the profile of a banned player
        // leaves a record with isBanned alone.
        stored["isBanned"] = std::move(ban);
    }
}

}  // namespace backend

/*
 * Keeps a per-process cache of good refresh tokens in step with a numbered list of revocations in
 * the database. Doubt appends to the list, and Check replays what is new in it before trusting the
 * cache.
 */
#include "backend/accounts/trusted_tokens.h"

#include "backend/durations.h"
#include "backend/tree/database.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace backend {
namespace {

constexpr std::size_t MAX_TRUSTED = 200'000;

std::string EntryKey(std::int64_t number) {
    return fmt::format("revocation/{}", number);
}

}  // namespace

bool TrustedTokens::Check(const std::string& uid, const std::string& token,
                          const std::function<bool()>& lookUp) {
    CatchUp();
    const auto [first, last] = tokensByUid.equal_range(uid);
    if (std::any_of(first, last, [&](const auto& entry) { return entry.second == token; })) {
        return true;
    }
    if (!lookUp()) {
        return false;
    }
    // Dropping everything costs only new lookups, as a token missing here is merely unknown.
    if (tokensByUid.size() == MAX_TRUSTED) {
        tokensByUid.clear();
    }
    tokensByUid.emplace(uid, token);
    return true;
}

void TrustedTokens::Doubt(const std::string& uid) {
    const std::int64_t number = IntegerOf(database.Record(REVOCATIONS_KEY)).value_or(0) + 1;
    database.SetRecord(REVOCATIONS_KEY, number);
    database.SetRecord(EntryKey(number), uid, database.Now() + DAY_MS);
    // This process's other sessions need not wait for the next reading of the list.
    tokensByUid.erase(uid);
}

void TrustedTokens::ReadOncePer(const std::function<void()>& work) {
    isInTurn = true;
    isCaughtUp = false;
    try {
        work();
    } catch (...) {
        isInTurn = false;
        throw;
    }
    isInTurn = false;
}

void TrustedTokens::CatchUp() {
    if (isInTurn && isCaughtUp) {
        return;
    }
    const std::int64_t count = IntegerOf(database.Record(REVOCATIONS_KEY)).value_or(0);
    // With 3 seen and a count of 5, entries 4 and 5 are read and their accounts forgotten. An
    // empty cache has nothing to forget, so the rest is skipped.
    while (revocationsSeen != count && !tokensByUid.empty()) {
        // An entry is missing once it has expired, or if a backup has been restored.
        const std::string uid = TextOf(database.Record(EntryKey(revocationsSeen + 1)));
        if (uid.empty()) {
            tokensByUid.clear();
        }
        tokensByUid.erase(uid);
        ++revocationsSeen;
    }
    revocationsSeen = count;
    // Outside ReadOncePer this stays false, so each check reads the count again.
    isCaughtUp = isInTurn;
}

}  // namespace backend

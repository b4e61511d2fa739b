#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace backend {

class Database;

// The record that counts the revocations. Every turn of a busy server reads it.
constexpr std::string_view REVOCATIONS_KEY = "revocations";

// The refresh tokens that this process has found good, so that not every request has to look its
// own up again. The database keeps a numbered list of the accounts that have had one revoked.
class TrustedTokens {
public:
    explicit TrustedTokens(Database& database) : database(database) {}

    // Whether the token is trusted, or else whether `lookUp` finds it good.
    bool Check(const std::string& uid, const std::string& token,
               const std::function<bool()>& lookUp);
    // Has every process look the account's tokens up anew. Call it in the revoking transaction.
    void Doubt(const std::string& uid);
    // Within `work` the list of revocations is read once, when first needed: a request that has
    // arrived after a revocation was committed elsewhere is still refused. Saves a trip to the
    // database for each request of a busy server.
    void ReadOncePer(const std::function<void()>& work);

private:
    void CatchUp();

    Database& database;
    bool isInTurn = false;
    bool isCaughtUp = false;
    std::int64_t revocationsSeen = 0;
    std::unordered_multimap<std::string, std::string> tokensByUid;
};

}  // namespace backend

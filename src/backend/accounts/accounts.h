#pragma once

#include "backend/accounts/mailer.h"
#include "backend/accounts/rate_limit.h"
#include "backend/accounts/trusted_tokens.h"
#include "backend/durations.h"
#include "backend/options.h"
#include "backend/tree/value.h"

namespace backend {

class Database;
class Secrets;

// Proof of who a player is.
struct Grant {
    std::string uid;
    std::string email;  // empty for a guest
    bool emailVerified = false;
    std::string idToken;
    std::string refreshToken;
};

// Guest and e-mail accounts, their tokens, and the mailed links. `peer` is the caller's address.
class Accounts {
public:
    static constexpr std::int64_t ID_TOKEN_LIFE_MS = HOUR_MS;

    Accounts(Database& database, Secrets& secrets, Mailer mailer, const Options& options);

    // Signing in
    Grant CreateGuest(const std::string& peer);
    Grant SignUp(std::string_view email, std::string_view password, const std::string& peer);
    Grant SignIn(std::string_view email, std::string_view password, const std::string& peer);

    // Tokens
    Grant Refresh(const std::string& refreshToken);
    bool IsValid(const std::string& uid, const std::string& refreshToken);
    void Revoke(const std::string& uid, const std::string& refreshToken);
    void ReadRevocationsOncePer(const std::function<void()>& work) { trusted.ReadOncePer(work); }
    std::optional<std::string> OwnerOfIdToken(std::string_view idToken);

    // Mailed links. Each works once; a new password voids all of the account's tokens and links.
    void SendPasswordReset(std::string_view email, const std::string& peer);
    void SendVerification(const std::string& uid);
    void ResetPassword(std::string_view linkToken, std::string_view password);
    void VerifyEmail(std::string_view linkToken);

private:
    Grant Create(const Json& account);
    Grant GrantFor(const std::string& uid, const std::string& refreshToken);
    std::string SignedPart(const std::string& uid, std::string_view expiry);

    // A token is stored as its fingerprint under its purpose.
    std::string IssueToken(std::string_view purpose, const std::string& uid,
                           std::int64_t expiresAt);
    std::optional<std::string> OwnerOfToken(std::string_view purpose, std::string_view token);
    std::string UseLink(std::string_view purpose, std::string_view token);
    void MailLink(const std::string& uid, std::string_view purpose, const std::string& subject,
                  std::int64_t lifeMs);

    Database& database;
    Secrets& secrets;
    Mailer mailer;
    std::string publicUrl;
    std::string linkAdvice;
    TrustedTokens trusted{database};
    RateLimit attemptsByPeer{60, MINUTE_MS};
    RateLimit failuresByEmail{10, 15 * MINUTE_MS};
    RateLimit mailsByEmail{5, HOUR_MS};
};

}  // namespace backend

/*
 * Creates accounts, checks credentials and hands out the tokens that stand for a sign-in. An
 * account is a record under its uid, and a second record leads from the e-mail address to that
 * uid. Refresh tokens and mailed links are records too, while an ID token is stored nowhere and
 * proved by its signature. All of them are bound to the account's epoch, so raising it in
 * ResetPassword ends every one at once. Steps that must hold together run inside Atomically, which
 * is also entered again from within.
 */
#include "backend/accounts/accounts.h"

#include "backend/accounts/secrets.h"
#include "backend/error.h"
#include "backend/tree/database.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace backend {
namespace {

constexpr std::size_t UID_LENGTH = 28;
constexpr std::size_t TOKEN_LENGTH = 43;
constexpr std::size_t MAIL_SUFFIX_LENGTH = 6;
constexpr std::size_t MAX_EMAIL_BYTES = 254;
constexpr std::size_t MIN_PASSWORD_BYTES = 6;
constexpr std::size_t MAX_PASSWORD_BYTES = 1024;

// The purposes of tokens. Those of links are also their pages' addresses.
constexpr std::string_view REFRESH = "refresh";
constexpr std::string_view RESET_PASSWORD = "resetPassword";
constexpr std::string_view VERIFY_EMAIL = "verifyEmail";

std::string AccountKey(std::string_view uid) {
    return fmt::format("account/{}", uid);
}

std::string EmailKey(std::string_view email) {
    return fmt::format("email/{}", email);
}

// Only the token's fingerprint goes into the key, so the database never holds the token itself.
// Looking one up means taking the fingerprint again.
std::string TokenKey(std::string_view purpose, std::string_view token) {
    return fmt::format("{}/{}", purpose, Fingerprint(token));
}

// Counts an account's passwords. Tokens carry it, and so die with the password they were made
// under.
std::int64_t EpochOf(const Json& record) {
    // A new account has no such field and so counts as 0. The first reset writes 1.
    return IntegerOf(ChildOf(record, "epoch")).value_or(0);
}

// The address in lower case. It ends up in a mail's header, so it must be one plain address.
std::string CheckedEmail(std::string_view typed) {
    // Refuses spaces, line breaks, other control characters and everything beyond ASCII. The
    // parameter is unsigned so that bytes from 0x80 up do not turn negative and pass for control
    // characters. Without a slash in the address, the one in EmailKey stays the only one.
    const auto isOdd = [](unsigned char c) {
        return c <= ' ' || c >= 0x7f ||
               std::string_view("\"(),:;<>[\\]|/").find(c) != std::string::npos;
    };
    const std::size_t at = typed.find('@');
    const std::size_t dot = typed.rfind('.');
    if (typed.size() > MAX_EMAIL_BYTES || std::ranges::count(typed, '@') != 1 || at == 0 ||
        dot == std::string::npos || dot < at + 2 || dot + 1 == typed.size() ||
        std::ranges::any_of(typed, isOdd)) {
        throw Error(ErrorCode::InvalidEmail, "That is not an e-mail address.");
    }
    std::string email(typed);
    // One spelling for each address, so that the record is found however the address was typed.
    std::ranges::transform(email, email.begin(), [](unsigned char c) { return std::tolower(c); });
    return email;
}

void CheckNewPassword(std::string_view password) {
    if (password.size() < MIN_PASSWORD_BYTES || password.size() > MAX_PASSWORD_BYTES) {
        throw Error(ErrorCode::WeakPassword, fmt::format("A password needs {} to {} characters.",
                                                         MIN_PASSWORD_BYTES, MAX_PASSWORD_BYTES));
    }
}

}  // namespace

Accounts::Accounts(Database& database, Secrets& secrets, Mailer mailer, const Options& options)
    : database(database),
      secrets(secrets),
      mailer(std::move(mailer)),
      publicUrl(options.publicUrl),
      linkAdvice(options.linkAdvice) {}

// A guest is an account without an address or a password, so the refresh token is the only way
// back into it.
Grant Accounts::CreateGuest(const std::string& peer) {
    attemptsByPeer.Attempt(peer, database.Now());
    return Create({{"createdAt", database.Now()}});
}

Grant Accounts::SignUp(std::string_view typedEmail, std::string_view password,
                       const std::string& peer) {
    attemptsByPeer.Attempt(peer, database.Now());
    const std::string email = CheckedEmail(typedEmail);
    CheckNewPassword(password);
    // Hashed ahead of the transaction, so that the work does not lengthen it.
    const std::string hash = secrets.HashPassword(password);
    Grant grant;
    database.Atomically([&] {
        // The check and the claim of the address share one transaction. Otherwise two sign-ups at
        // once could both find it free.
        if (!database.Record(EmailKey(email)).is_null()) {
            throw Error(ErrorCode::EmailInUse, "That e-mail address already has an account.");
        }
        grant = Create({{"createdAt", database.Now()}, {"email", email}, {"passwordHash", hash}});
        database.SetRecord(EmailKey(email), grant.uid);
    });
    return grant;
}

Grant Accounts::SignIn(std::string_view typedEmail, std::string_view password,
                       const std::string& peer) {
    attemptsByPeer.Attempt(peer, database.Now());
    const std::string email = CheckedEmail(typedEmail);
    // Counted before the password is looked at, and taken back by Forgive once it proves right.
    // What adds up is therefore the failures, also for addresses without an account.
    failuresByEmail.Attempt(email, database.Now());
    const std::string uid = TextOf(database.Record(EmailKey(email)));
    const Json account = database.Record(AccountKey(uid));
    // Without an account the uid is empty and the password is not checked at all. Both cases end
    // in the same error.
    if (uid.empty() || !Secrets::IsPassword(password, TextOf(ChildOf(account, "passwordHash")))) {
        throw Error(ErrorCode::WrongCredentials, "The e-mail address or the password is wrong.");
    }
    failuresByEmail.Forgive(email);
    return GrantFor(uid, IssueToken(REFRESH, uid, Storage::NEVER));
}

Grant Accounts::Create(const Json& account) {
    const std::string uid = secrets.RandomText(UID_LENGTH);
    Grant grant;
    database.Atomically([&] {
        // The account must be written first, because IssueToken reads its epoch and GrantFor its
        // address.
        database.SetRecord(AccountKey(uid), account);
        grant = GrantFor(uid, IssueToken(REFRESH, uid, Storage::NEVER));
    });
    return grant;
}

// Builds the answer to every kind of sign-in from the account as it is now. The ID token reads
// "uid.expiry.signature", with the expiry in milliseconds, and OwnerOfIdToken takes it apart
// again, so the two must change together.
Grant Accounts::GrantFor(const std::string& uid, const std::string& refreshToken) {
    const Json account = database.Record(AccountKey(uid));
    const std::string expiry = std::to_string(database.Now() + ID_TOKEN_LIFE_MS);
    return {
        .uid = uid,
        .email = TextOf(ChildOf(account, "email")),
        .emailVerified = ChildOf(account, "emailVerified") == true,
        .idToken = fmt::format("{}.{}.{}", uid, expiry, secrets.Sign(SignedPart(uid, expiry))),
        .refreshToken = refreshToken,
    };
}

// The epoch is signed but does not appear in the token. It is read afresh at each check, so a
// signature made under epoch 0 no longer fits once the account is at 1.
std::string Accounts::SignedPart(const std::string& uid, std::string_view expiry) {
    return fmt::format("{}.{}.{}", uid, expiry, EpochOf(database.Record(AccountKey(uid))));
}

// The refresh token stays the same and goes back to the caller. Only the ID token is new.
Grant Accounts::Refresh(const std::string& refreshToken) {
    const auto uid = OwnerOfToken(REFRESH, refreshToken);
    if (!uid) {
        throw Error(ErrorCode::Unauthenticated, "That sign-in is no longer valid.");
    }
    return GrantFor(*uid, refreshToken);
}

bool Accounts::IsValid(const std::string& uid, const std::string& refreshToken) {
    // The lambda is the full check against the database. What `trusted` holds of a uid must be put
    // in doubt whenever its tokens may have ended, as Revoke and ResetPassword do. A token without
    // an owner gives no value, which equals no uid.
    return trusted.Check(uid, refreshToken,
                         [&] { return OwnerOfToken(REFRESH, refreshToken) == uid; });
}

void Accounts::Revoke(const std::string& uid, const std::string& refreshToken) {
    database.Atomically([&] {
        // Setting a record to null removes it, so the token has no owner from here on.
        database.SetRecord(TokenKey(REFRESH, refreshToken), nullptr);
        trusted.Doubt(uid);
    });
}

std::optional<std::string> Accounts::OwnerOfIdToken(std::string_view idToken) {
    const std::size_t first = idToken.find('.');
    const std::size_t last = idToken.rfind('.');
    // Equal positions mean that there is one dot or none, as both searches then give the same
    // result. A uid holds the part before the first dot, and the signature the part after the
    // last.
    if (first == last) {
        return std::nullopt;
    }
    const std::string uid(idToken.substr(0, first));
    const std::string_view expiry = idToken.substr(first + 1, last - first - 1);
    // An expiry that is no number counts as 0 and so as long past. The uid is only a claim until
    // the signature fits.
    if (IntegerKey(expiry).value_or(0) <= database.Now() ||
        !secrets.IsSignature(idToken.substr(last + 1), SignedPart(uid, expiry))) {
        return std::nullopt;
    }
    return uid;
}

void Accounts::SendPasswordReset(std::string_view typedEmail, const std::string& peer) {
    attemptsByPeer.Attempt(peer, database.Now());
    const std::string email = CheckedEmail(typedEmail);
    mailsByEmail.Attempt(email, database.Now());
    // An address without an account gets no mail, and the caller gets no error either. The attempt
    // has been counted in both cases.
    if (const std::string uid = TextOf(database.Record(EmailKey(email))); !uid.empty()) {
        MailLink(uid, RESET_PASSWORD, "Choose a new Torchtown password", HOUR_MS);
    }
}

// For somebody already signed in, so it counts by address and not by peer.
void Accounts::SendVerification(const std::string& uid) {
    const std::string email = TextOf(ChildOf(database.Record(AccountKey(uid)), "email"));
    if (email.empty()) {
        throw Error(ErrorCode::InvalidEmail, "A guest has no e-mail address.");
    }
    mailsByEmail.Attempt(email, database.Now());
    MailLink(uid, VERIFY_EMAIL, "Confirm your e-mail address for Torchtown", 3 * DAY_MS);
}

void Accounts::ResetPassword(std::string_view linkToken, std::string_view password) {
    // Checked before the link is used, so that a password that is too short does not cost the
    // link.
    CheckNewPassword(password);
    database.Atomically([&] {
        const std::string uid = UseLink(RESET_PASSWORD, linkToken);
        const std::string key = AccountKey(uid);
        Json account = database.Record(key);
        account["passwordHash"] = secrets.HashPassword(password);
        // Ends all refresh tokens, ID tokens and open links of the account, including those for
        // verifying the address. `trusted` is told below, as it would not notice by itself.
        account["epoch"] = EpochOf(account) + 1;
        database.SetRecord(key, account);
        trusted.Doubt(uid);
        // Lets the owner sign in with the new password at once, whatever failures had added up
        // before.
        failuresByEmail.Forgive(TextOf(account["email"]));
    });
}

void Accounts::VerifyEmail(std::string_view linkToken) {
    database.Atomically([&] {
        const std::string key = AccountKey(UseLink(VERIFY_EMAIL, linkToken));
        Json account = database.Record(key);
        // The epoch stays, so sign-ins go on. They show the verified address from their next
        // Refresh, since GrantFor reads the account again.
        account["emailVerified"] = true;
        database.SetRecord(key, account);
    });
}

// The text returned here is the only copy of the token, as the record is kept under its
// fingerprint. The epoch stored with it is the one that OwnerOfToken later compares.
std::string Accounts::IssueToken(std::string_view purpose, const std::string& uid,
                                 std::int64_t expiresAt) {
    std::string token = secrets.RandomText(TOKEN_LENGTH);
    const std::int64_t epoch = EpochOf(database.Record(AccountKey(uid)));
    database.SetRecord(TokenKey(purpose, token), {{"uid", uid}, {"epoch", epoch}}, expiresAt);
    return token;
}

std::optional<std::string> Accounts::OwnerOfToken(std::string_view purpose,
                                                  std::string_view token) {
    const Json record = database.Record(TokenKey(purpose, token));
    const std::string uid = TextOf(ChildOf(record, "uid"));
    // An unknown token has no record and so no uid. A known one counts only while its epoch is
    // still the account's: made at 0, it is void once a reset has written 1.
    if (uid.empty() || EpochOf(record) != EpochOf(database.Record(AccountKey(uid)))) {
        return std::nullopt;
    }
    return uid;
}

// Spends the link by removing its record. Callers do this in the same transaction as the change
// that the link allows, so that neither happens without the other.
std::string Accounts::UseLink(std::string_view purpose, std::string_view token) {
    const auto uid = OwnerOfToken(purpose, token);
    if (!uid) {
        throw Error(ErrorCode::Denied, "This link has expired or has already been used.");
    }
    database.SetRecord(TokenKey(purpose, token), nullptr);
    return *uid;
}

void Accounts::MailLink(const std::string& uid, std::string_view purpose,
                        const std::string& subject, std::int64_t lifeMs) {
    const std::int64_t now = database.Now();
    // The order matters: the token is recorded, then waited for until it is on disk, and only then
    // mailed.
    const std::string token = IssueToken(purpose, uid, now + lifeMs);
    // A mail cannot be held back like an answer, and its link must work.
    database.CommitsOnDisk(std::chrono::hours(1));
    // The random suffix keeps apart the names of two mails of one purpose made in the same
    // millisecond. In the body, the purpose is the path of the page, as in
    // "/resetPassword?token=", and the subject doubles as the first words.
    mailer.Send({
        .name = fmt::format("{}-{}-{}", now, purpose, secrets.RandomText(MAIL_SUFFIX_LENGTH)),
        .to = TextOf(ChildOf(database.Record(AccountKey(uid)), "email")),
        .subject = subject,
        .body = fmt::format(
            "{} here:\n\n{}/{}?token={}\n\n{}The link works once. If you did not ask "
            "for it, you can ignore this mail.",
            subject, publicUrl, purpose, token, linkAdvice.empty() ? "" : linkAdvice + "\n\n"),
    });
}

}  // namespace backend

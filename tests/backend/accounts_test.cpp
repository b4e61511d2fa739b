/*
 * Tests sign-up, sign-in, tokens, mailed links and stored files against a real Backend inside the
 * test process. The fixture signs Ann up, while a second client plays someone not signed in. Time
 * passes only when a test moves `now`, and mails are read back from the outbox in the scratch
 * folder.
 */
#include "backend/durations.h"
#include "backend/support/test_backend.h"

#include <gmock/gmock.h>

namespace backend::test {
namespace {

using testing::HasSubstr;
using testing::Not;

class Accounts : public testing::Test {
protected:
    Accounts() { ann.Call("signUp", Credentials("first-password")); }

    Options Settings() {
        Options options = QuickOptions(folder.path);
        // Reads the fixture's `now` at each call, so adding to it moves the time of a running
        // backend.
        options.clock = [this] { return now; };
        options.publicUrl = "http://host";
        return options;
    }

    static Json Credentials(const char* password, const char* email = "ann@example.org") {
        return {{"email", email}, {"password", password}};
    }

    // Removes the one mail from the outbox, and returns the target of its link.
    std::string TakeLink() {
        const std::filesystem::path file =
            *std::filesystem::directory_iterator(folder.path / "outbox");
        const std::string mail = ReadFile(file);
        std::filesystem::remove(file);
        const std::size_t start = mail.find("http://host") + std::strlen("http://host");
        return mail.substr(start, mail.find('\n', start) - start);
    }

    int Status(const HttpRequest& request) { return backend.HandleHttp(request).status; }
    int StatusWithToken(const std::string& token) {
        return Status({.target = "/getClubs", .authorization = "Bearer " + token});
    }

    std::int64_t now = 1'800'000'000'000;
    ScratchFolder folder;
    // Settings() uses `folder`, and the clients need the backend, so the order of these members
    // matters.
    Backend backend{Settings()};
    Client ann{ConnectInProcess(backend)};
    Client other{ConnectInProcess(backend)};
};

TEST_F(Accounts, BadCredentialsAreRefusedWithTheirReason) {
    EXPECT_EQ(other.Call("signUp", Credentials("short", "bo@example.org")), "weak-password");
    // The last address carries a line break, which would otherwise start a header of its own in a
    // mail.
    for (const char* email : {"", "bo", "@a.b", "bo@example", "a@b@c.d", "a@b.c\nBcc: x"}) {
        EXPECT_EQ(other.Call("signUp", Credentials("long enough", email)), "invalid-email")
            << email;
    }
    EXPECT_EQ(other.Call("signIn", Credentials("wrong")), "wrong-credentials");
    // An unknown address gets the same answer as a wrong password, so the reply does not tell who
    // has an account.
    EXPECT_EQ(other.Call("signIn", Credentials("", "bo@example.org")), "wrong-credentials");
}

TEST_F(Accounts, GuessingIsCutOffForAWhile) {
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(other.Call("signIn", Credentials("guess")), "wrong-credentials");
    }
    // After ten wrong guesses even the right password is refused, until fifteen minutes have
    // passed.
    EXPECT_EQ(other.Call("signIn", Credentials("first-password")), "rate-limited");
    now += 15 * MINUTE_MS;
    EXPECT_EQ(other.Call("signIn", Credentials("first-password")).at("uid"), ann.Uid());
}

TEST_F(Accounts, AnIdTokenExpiresAndRefreshes) {
    const std::string token = ann.grant.at("idToken");
    // One millisecond short of the hour the token still works; at exactly one hour it is refused.
    // The refresh token outlives it.
    now += HOUR_MS - 1;
    EXPECT_EQ(StatusWithToken(token), 200);
    now += 1;
    EXPECT_EQ(StatusWithToken(token), 401);
    EXPECT_EQ(StatusWithToken(ann.Call("refresh", ann.grant).at("idToken")), 200);
}

TEST_F(Accounts, AResetLinkWorksOnceAndEndsEveryOldSignIn) {
    ann.Listen(1, "value", ann.Own("x"));
    // Clears what listening itself brought, so that an event found later could only come from the
    // write after the reset.
    ann.TakeEvents();
    // An address without an account is answered like any other, and the one below shows that case
    // does not matter.
    EXPECT_EQ(other.Call("sendPasswordReset", {{"email", "nobody@example.org"}}), Json::object());
    other.Call("sendPasswordReset", {{"email", "ANN@example.org"}});
    const std::string link = TakeLink();

    // Neither opening the form nor a refused password uses up the link; the accepted one does.
    EXPECT_THAT(backend.HandleHttp({.target = link}).body, HasSubstr("<form"));
    EXPECT_EQ(Status({"POST", link, "", "password=tiny"}), 400);
    // Form encoding: + is a space and %21 an exclamation mark, hence the sign-in with "second
    // pass!" below.
    EXPECT_EQ(Status({"POST", link, "", "password=second+pass%21"}), 200);
    EXPECT_EQ(Status({"POST", link, "", "password=third-password"}), 403);

    // The old connection is still open, yet its listener must not hear of this write. Its id token
    // is refused as well, though the clock has not moved.
    backend.Set(ann.Own("x"), "private");
    EXPECT_EQ(ann.TakeEvents(), Json::array());
    EXPECT_EQ(ann.Get(ann.Own("x")), "unauthenticated");
    EXPECT_EQ(StatusWithToken(ann.grant.at("idToken")), 401);
    EXPECT_EQ(other.Call("signIn", Credentials("first-password")), "wrong-credentials");
    EXPECT_EQ(other.Call("signIn", Credentials("second pass!")).at("uid"), ann.Uid());
}

TEST_F(Accounts, AVerificationLinkWorksOnceInTimeAndForNothingElse) {
    ann.Call("sendVerification");
    const std::string stale = TakeLink();
    now += 4 * DAY_MS;
    ann.Call("sendVerification");
    const std::string link = TakeLink();
    const std::string query = link.substr(link.find('?'));

    EXPECT_EQ(Status({.target = stale}), 403);
    // A verification link's query must not open a password reset. The attempt does not use it up
    // either, as the link still works below.
    EXPECT_EQ(Status({"POST", "/resetPassword" + query, "", "password=stolen-one"}), 403);
    EXPECT_EQ(ann.Call("refresh", ann.grant).at("emailVerified"), false);
    EXPECT_EQ(Status({.target = link}), 200);
    EXPECT_EQ(Status({.target = link}), 403);
    EXPECT_EQ(ann.Call("refresh", ann.grant).at("emailVerified"), true);
}

TEST_F(Accounts, MailGoesToTheSendmailCommandWhoseFailureIsReported) {
    // A second Backend on the same folder knows Ann from the files there. The command receives the
    // mail on its standard input, and a non-zero exit status becomes "unavailable".
    const auto resetThrough = [&](const std::string& command) {
        Options options = Settings();
        options.sendmailCommand = command;
        Backend mailing(options);
        return Client(ConnectInProcess(mailing)).Call("sendPasswordReset", Credentials(""));
    };
    EXPECT_EQ(resetThrough("cat > " + (folder.path / "sent").string()), Json::object());
    EXPECT_THAT(ReadFile(folder.path / "sent"), testing::StartsWith("To: ann@example.org\n"));
    EXPECT_EQ(resetThrough("exit 1"), "unavailable");
}

TEST_F(Accounts, TheFilesArePrivateAndHoldNoSecretInTheClear) {
    std::string stored;
    for (const auto& file : std::filesystem::directory_iterator(folder.path)) {
        using std::filesystem::perms;
        EXPECT_EQ(file.status().permissions(), perms::owner_read | perms::owner_write) << file;
        stored += ReadFile(file);
    }
    // Shows that the password's hash is among the text read, without which the two checks below
    // would prove little.
    EXPECT_THAT(stored, HasSubstr("$argon2id$"));
    EXPECT_THAT(stored, Not(HasSubstr("first-password")));
    EXPECT_THAT(stored, Not(HasSubstr(ann.grant.at("refreshToken").get<std::string>())));
}

// The same seed gives two empty folders the same first guest, but opening the first folder again
// must yield a new id, or two guests would share one. The lambda's Backend ends with each call, so
// the third call is a restart.
TEST(SeededIds, RepeatOnANewDatabaseButNotAfterARestart) {
    const auto firstGuest = [](const ScratchFolder& folder) {
        Options options = QuickOptions(folder.path);
        options.idSeed = 7;
        Backend backend(options);
        return Guest(backend).Uid();
    };
    ScratchFolder one;
    ScratchFolder another;
    const std::string uid = firstGuest(one);
    EXPECT_EQ(firstGuest(another), uid);
    EXPECT_NE(firstGuest(one), uid);
}

}  // namespace
}  // namespace backend::test

/*
 * Handles one client's requests in order and sends their answers. Receive holds a message back
 * while batches wait for their commit; otherwise Take answers it at once or, for a write, hands it
 * to the shared write group, which calls back to apply and to answer it. Both ways pass through
 * AnswerTo, where exceptions become error texts, and Handle, which picks the method for the op.
 * The uid and refresh token kept here decide what those methods may do, and the session's
 * listeners send their events through the same channel as the answers.
 */
#include "backend/protocol/player_session.h"

#include "backend/accounts/secrets.h"
#include "backend/protocol/batches.h"
#include "backend/rules/rules.h"
#include "backend/tree/database.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

namespace backend {
namespace {

constexpr int PROTOCOL_VERSION = 1;
constexpr std::size_t MAX_LISTENERS = 256;
constexpr std::size_t STREAM_ID_LENGTH = 16;

ListenerKind KindNamed(std::string_view name) {
    if (name == "value") {
        return ListenerKind::Value;
    }
    if (name == "childAdded") {
        return ListenerKind::ChildAdded;
    }
    if (name == "childChanged") {
        return ListenerKind::ChildChanged;
    }
    throw Error(ErrorCode::Invalid, "\"kind\" must be value, childAdded or childChanged.");
}

// Adds the time until its end to a total.
class Stopwatch {
public:
    explicit Stopwatch(std::chrono::nanoseconds& total) : total(total) {}
    // Runs on every way out of the scope, a throw included. The total must outlive the stopwatch.
    ~Stopwatch() { total += std::chrono::steady_clock::now() - start; }

private:
    std::chrono::nanoseconds& total;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

// Where a `get` without a query reads. Whether it may is asked when it is answered.
std::optional<Path> PlainReadOf(const Json* request) {
    if (!request || TextOf(ChildOf(*request, "op")) != "get") {
        return std::nullopt;
    }
    try {
        Read read = Read::FromRequest(*request);
        return read.query ? std::nullopt : std::optional(std::move(read.path));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

Message::Message(std::string_view text) {
    try {
        if (text.size() > MAX_MESSAGE_BYTES) {
            throw Error(ErrorCode::Invalid, "The message is too large.");
        }
        request = std::make_unique<Json>(ParseJson(text));
        // Checked here, so that AnswerTo may take the id out without looking.
        IntegerField(*request, "id");
        if (TextOf(ChildOf(*request, "op")) == "write") {
            writePaths = std::make_unique<WritePaths>(ReadWritePaths(*request));
        }
    } catch (const std::exception&) {
        // A message that failed keeps its error for Take instead of throwing. The request is
        // dropped even if it parsed and only a field was wrong, as Take tells failures by its
        // absence.
        request = nullptr;
        failure = std::current_exception();
    }
}

Message::Message(Message&&) noexcept = default;
Message& Message::operator=(Message&&) noexcept = default;
Message::~Message() = default;

PlayerSession::PlayerSession(SessionContext context, Backend::Send send, std::string peer)
    : context(context), send(std::move(send)), peer(std::move(peer)) {}

// Answers keep the order of their requests, and a read sees the writes before it: so whatever
// comes behind a batch that waits for its commit waits too.
void PlayerSession::Receive(Message message) {
    // heldBack counts too: once the batches are answered, older messages may still wait for their
    // turn, and a new one must not pass them.
    if (waitingBatches > 0 || heldBack > 0) {
        HoldBack(std::move(message));
        return;
    }
    Take(std::move(message));
}

void PlayerSession::HoldBack(Message message) {
    ++heldBack;
    // Must come before the message is moved away. The closure holds it by shared_ptr, as
    // std::function needs a closure that can be copied.
    std::optional<Path> reads = PlainReadOf(message.request.get());
    context.writeGroup.AfterCommit(
        [this, held = std::make_shared<Message>(std::move(message))] {
            --heldBack;
            // An earlier held message may have been a write that now waits in turn. Say write 1,
            // get 2, write 3 and get 4 arrive during one Gather: after the first commit 2 is
            // answered and 3 joins the group, so 4 is held back once more and sees what 3 wrote.
            waitingBatches > 0 ? HoldBack(std::move(*held)) : Take(std::move(*held));
        },
        std::move(reads));
}

void PlayerSession::Take(Message message) {
    if (!message.request) {
        try {
            std::rethrow_exception(message.failure);
        } catch (const std::exception& error) {
            send(Failure(nullptr, error));
        }
        return;
    }
    if (TextOf(ChildOf(*message.request, "op")) == "write") {
        JoinWriteGroup(std::move(message));
        return;
    }
    {
        // The inner scope stops the clock before Spend. Writes have returned above, so their time
        // is not counted.
        const Stopwatch stopwatch(timeSpent);
        send(AnswerTo(*message.request));
    }
    Spend(std::move(message));
}

void PlayerSession::Spend(Message message) {
    if (keptAnswered) {
        keptAnswered->push_back(std::move(message));
    }
}

std::chrono::nanoseconds PlayerSession::TakeTimeSpent() {
    return std::exchange(timeSpent, {});
}

void PlayerSession::JoinWriteGroup(Message message) {
    ++waitingBatches;
    std::vector<std::string> records = {StreamLogKey(uid, *message.request), TownHolderKey(uid)};
    const auto held = std::make_shared<Message>(std::move(message));
    // May be called twice, first in a shared commit and then alone if that fails, so it leaves the
    // held message whole; only `answer` gives it away. writePaths points into that message and is
    // set just while Write may use it.
    auto apply = [this, held] {
        writePaths = held->writePaths.get();
        std::string answer = AnswerTo(*held->request);
        writePaths = nullptr;
        return answer;
    };
    const auto answer = [this, held](std::string text) {
        --waitingBatches;
        send(std::move(text));
        Spend(std::move(*held));
    };
    context.writeGroup.Add({std::move(records), std::move(apply), answer});
}

std::string PlayerSession::AnswerTo(const Json& request) {
    const Json& id = ChildOf(request, "id");
    if (const char* reason = Withheld(request)) {
        isLetGo = true;
        // Refused for what the store refused before it, so counted with that.
        static_cast<void>(context.database.Outage().Refused());
        return ErrorText(id, ErrorCode::Unavailable, reason);
    }
    try {
        // Failures are returned as text rather than thrown, so a refused batch does not break off
        // the commit that it shares with others.
        return fmt::format(R"({{"id":{},"result":{}}})", *IntegerOf(id),
                           CompactText(Handle(request)));
    } catch (const std::exception& error) {
        return Failure(id, error);
    }
}

std::string PlayerSession::Failure(const Json& id, const std::exception& error) const {
    const auto* known = dynamic_cast<const Error*>(&error);
    // An exception other than Error counts as unavailable. The client gets a general message for
    // it, and its own text goes to the log at most.
    const ErrorCode code = known ? known->code : ErrorCode::Unavailable;
    // A lost storage fails every request alike, and is logged by whoever brings it back; one that
    // fails its commits is logged as a whole, with the count of what it refused.
    if (code == ErrorCode::Unavailable && !context.database.Outage().Refused() &&
        context.database.IsConnected()) {
        spdlog::error("A request failed: {}", error.what());
    }
    return ErrorText(id, code, known ? known->what() : "The request failed.");
}

std::string PlayerSession::ErrorText(const Json& id, ErrorCode code, std::string_view message) {
    return CompactText({{"id", id}, {"error", {{"code", NameOf(code)}, {"message", message}}}});
}

// Once a batch has been answered `unavailable`, the client lets the session go as if its line had
// gone down, and sends that batch again on the next. So that nothing sent behind the batch is done
// before it, whatever comes until the client greets again is not handled, and no later batch of
// its stream is until the batch has been answered otherwise.
const char* PlayerSession::Withheld(const Json& request) const {
    const std::string op = TextOf(ChildOf(request, "op"));
    if (isLetGo && op != "hello") {
        return "A batch before this was not applied: greet again, and send that batch first.";
    }
    if (op != "write") {
        return nullptr;
    }
    const auto unapplied = unappliedSeqs.find(TextOf(ChildOf(request, "stream")));
    const std::optional<std::int64_t> seq = IntegerOf(ChildOf(request, "seq"));
    // With 5 noted as unapplied, 6 is withheld, while 5 sent again passes.
    if (unapplied != unappliedSeqs.end() && seq && *seq > unapplied->second) {
        return "An earlier batch of this stream was not applied: send that one first.";
    }
    return nullptr;
}

void PlayerSession::NoteOutcome(const Json& request, bool isSettled) {
    const std::string stream(TextOf(ChildOf(request, "stream")));
    const std::int64_t seq = IntegerOf(ChildOf(request, "seq")).value_or(0);
    const auto unapplied = unappliedSeqs.find(stream);
    if (isSettled) {
        // Settling any other batch of the stream leaves the note in place.
        if (unapplied != unappliedSeqs.end() && unapplied->second == seq) {
            unappliedSeqs.erase(unapplied);
        }
        return;
    }
    isLetGo = true;
    // The lowest number is kept: if 5 and then 4 fail, 4 is noted, and a failing 6 changes
    // nothing.
    if (unapplied == unappliedSeqs.end() || seq < unapplied->second) {
        unappliedSeqs[stream] = seq;
    }
}

Json PlayerSession::Handle(const Json& request) {
    static const std::map<std::string_view, Json (PlayerSession::*)(const Json&)> handlers = {
        {"hello", &PlayerSession::Hello},
        {"signInGuest", &PlayerSession::SignInGuest},
        {"signUp", &PlayerSession::SignUp},
        {"signIn", &PlayerSession::SignIn},
        {"refresh", &PlayerSession::Refresh},
        {"signOut", &PlayerSession::SignOut},
        {"sendPasswordReset", &PlayerSession::SendPasswordReset},
        {"sendVerification", &PlayerSession::SendVerification},
        {"http", &PlayerSession::Http},
        {"get", &PlayerSession::Get},
        {"write", &PlayerSession::Write},
        {"listen", &PlayerSession::Listen},
        {"unlisten", &PlayerSession::Unlisten},
    };
    const auto handler = handlers.find(TextField(request, "op"));
    if (handler == handlers.end()) {
        throw Error(ErrorCode::Invalid, "There is no such op.");
    }
    // A session whose token is no longer valid loses its player and its listeners before the op
    // runs, so the handlers may go by uid alone.
    if (!uid.empty() && !IsSignedIn()) {
        BecomeNobody();
    }
    return (this->*handler->second)(request);
}

Json PlayerSession::Hello(const Json&) {
    // Only the session is freed. unappliedSeqs stays, so a stream still has to go on from its
    // unapplied batch.
    isLetGo = false;
    return {{"protocol", PROTOCOL_VERSION},
            {"time", context.database.Now()},
            {"stream", context.secrets.RandomText(STREAM_ID_LENGTH)}};
}

Json PlayerSession::SignInGuest(const Json&) {
    if (!uid.empty()) {
        // A guest keeps the account it has; a player with an email goes on to a new guest account.
        if (const Grant current = context.accounts.Refresh(refreshToken); current.email.empty()) {
            return Become(current);
        }
    }
    return Become(context.accounts.CreateGuest(peer));
}

Json PlayerSession::SignUp(const Json& request) {
    return Become(
        context.accounts.SignUp(TextField(request, "email"), TextField(request, "password"), peer));
}

Json PlayerSession::SignIn(const Json& request) {
    return Become(
        context.accounts.SignIn(TextField(request, "email"), TextField(request, "password"), peer));
}

Json PlayerSession::Refresh(const Json& request) {
    return Become(context.accounts.Refresh(TextField(request, "refreshToken")));
}

Json PlayerSession::SignOut(const Json&) {
    if (!uid.empty()) {
        // Needs the uid and the token, which BecomeNobody clears. Signing out while signed out is
        // no error.
        context.accounts.Revoke(uid, refreshToken);
        BecomeNobody();
    }
    return Json::object();
}

Json PlayerSession::SendPasswordReset(const Json& request) {
    context.accounts.SendPasswordReset(TextField(request, "email"), peer);
    return Json::object();
}

Json PlayerSession::SendVerification(const Json&) {
    context.accounts.SendVerification(RequirePlayer());
    return Json::object();
}

Json PlayerSession::Http(const Json& request) {
    const HttpResponse response = context.backend.HandleHttp({
        .method = TextField(request, "method"),
        .target = TextField(request, "target"),
        .authorization = TextOf(ChildOf(request, "authorization")),
        .body = TextOf(ChildOf(request, "body")),
        .peer = peer,
    });
    return {{"status", response.status}, {"body", response.body}};
}

Json PlayerSession::Get(const Json& request) {
    const Read read = Read::FromRequest(request);
    if (!MayRead(context.database, uid, read.path, read.query)) {
        RefuseRead(read.path);
    }
    return Answer(context.database, read);
}

Json PlayerSession::Write(const Json& request) {
    Json refused;
    try {
        refused = ApplyBatch(context.database, RequirePlayer(), request, writePaths);
    } catch (const std::exception& error) {
        const auto* known = dynamic_cast<const Error*>(&error);
        // An Error of any code but Unavailable is final and settles the batch; anything else
        // leaves it unapplied, to be sent again. It is thrown on, as AnswerTo makes the answer.
        NoteOutcome(request, known && known->code != ErrorCode::Unavailable);
        throw;
    }
    NoteOutcome(request, true);
    return {{"refused", std::move(refused)}};
}

Json PlayerSession::Listen(const Json& request) {
    const std::int64_t id = IntegerField(request, "listener");
    const ListenerKind kind = KindNamed(TextField(request, "kind"));
    const Read read = Read::FromRequest(request);
    // The listener keeps this and asks it at each refresh, so it holds its own copy of the read,
    // and asks as nobody once the sign-in has lapsed.
    const auto mayRead = [this, read] {
        return MayRead(context.database, IsSignedIn() ? uid : "", read.path, read.query);
    };
    // A signed-in player may watch a path for club members before it may read it: the listener
    // stays silent until a refresh finds that it may.
    if (!mayRead() && (uid.empty() || !IsForClubMembers(read.path))) {
        RefuseRead(read.path);
    }
    // At 256 listeners an id already in use may still be replaced, but a new one is refused.
    if (listeners.size() >= MAX_LISTENERS && !listeners.contains(id)) {
        throw Error(ErrorCode::Invalid, "This session has too many listeners.");
    }

    const auto sendEvent = [this](const Json& event) { send(CompactText(event)); };
    // try_emplace would leave an old listener of this id in place, so that one goes first.
    listeners.erase(id);
    listeners.try_emplace(id, context.listeners,
                          Listener::Settings{id, kind, read, mayRead, sendEvent});
    try {
        // Sends the present state if it may be read, so those events go out before the answer to
        // the listen itself. A childChanged listener only notes its digests and sends nothing yet.
        listeners.at(id).Refresh();
    } catch (...) {
        listeners.erase(id);
        throw;
    }
    return Json::object();
}

Json PlayerSession::Unlisten(const Json& request) {
    listeners.erase(IntegerField(request, "listener"));
    return Json::object();
}

Json PlayerSession::Become(const Grant& grant) {
    // Listeners outlive a refresh or a new sign-in as the same player, but not a change of player.
    if (!uid.empty() && uid != grant.uid) {
        BecomeNobody();
    }
    uid = grant.uid;
    refreshToken = grant.refreshToken;
    return {{"uid", grant.uid},
            {"email", grant.email},
            {"isGuest", grant.email.empty()},
            {"emailVerified", grant.emailVerified},
            {"idToken", grant.idToken},
            {"expiresIn", Accounts::ID_TOKEN_LIFE_MS},
            {"refreshToken", grant.refreshToken}};
}

void PlayerSession::BecomeNobody() {
    // Each listener's destructor takes it out of the registry, so no more events come for the old
    // player.
    listeners.clear();
    uid.clear();
    refreshToken.clear();
}

// Asked anew each time, as another session or process may have reset the password.
bool PlayerSession::IsSignedIn() const {
    return !uid.empty() && context.accounts.IsValid(uid, refreshToken);
}

const std::string& PlayerSession::RequirePlayer() const {
    // Looks only at uid, as Handle has just checked the token.
    if (uid.empty()) {
        throw Error(ErrorCode::Unauthenticated, "Sign in first.");
    }
    return uid;
}

void PlayerSession::RefuseRead(const Path& path) const {
    RequirePlayer();
    throw Error(ErrorCode::Denied, fmt::format("You may not read {}.", path.Text()));
}

}  // namespace backend

#pragma once

#include "backend/accounts/accounts.h"
#include "backend/backend.h"
#include "backend/protocol/batches.h"
#include "backend/protocol/listeners.h"
#include "backend/protocol/write_group.h"

namespace backend {

// What every session works with.
struct SessionContext {
    Backend& backend;
    Database& database;
    Listeners& listeners;
    Accounts& accounts;
    Secrets& secrets;
    WriteGroup& writeGroup;
};

// Answers one client's requests, as the player that it has signed in as.
class PlayerSession final : public Session {
public:
    PlayerSession(SessionContext context, Backend::Send send, std::string peer);

    using Session::Receive;
    void Receive(Message message) override;
    std::chrono::nanoseconds TakeTimeSpent() override;
    void KeepAnswered(std::vector<Message>* answered) override { keptAnswered = answered; }

private:
    void HoldBack(Message message);
    void Take(Message message);
    void JoinWriteGroup(Message message);
    void Spend(Message message);
    // The answer to a request, be it a result or an error.
    std::string AnswerTo(const Json& request);
    std::string Failure(const Json& id, const std::exception& error) const;
    static std::string ErrorText(const Json& id, ErrorCode code, std::string_view message);
    // Why a request is answered `unavailable` without being handled, if it is.
    const char* Withheld(const Json& request) const;
    // Of a batch that has been handled: whether it is settled, applied or refused for good.
    void NoteOutcome(const Json& request, bool isSettled);
    Json Handle(const Json& request);

    // Accounts
    Json Hello(const Json& request);
    Json SignInGuest(const Json& request);
    Json SignUp(const Json& request);
    Json SignIn(const Json& request);
    Json Refresh(const Json& request);
    Json SignOut(const Json& request);
    Json SendPasswordReset(const Json& request);
    Json SendVerification(const Json& request);
    Json Http(const Json& request);

    // Database
    Json Get(const Json& request);
    Json Write(const Json& request);
    Json Listen(const Json& request);
    Json Unlisten(const Json& request);

    Json Become(const Grant& grant);
    void BecomeNobody();
    bool IsSignedIn() const;
    const std::string& RequirePlayer() const;
    [[noreturn]] void RefuseRead(const Path& path) const;

    SessionContext context;
    Backend::Send send;
    std::string peer;
    std::string uid;  // empty until signed in
    std::string refreshToken;
    std::map<std::int64_t, Listener> listeners;
    bool isLetGo = false;  // since a batch was answered `unavailable`, until the next hello
    // By stream, the first batch that was answered `unavailable` and has been answered no
    // otherwise since.
    std::map<std::string, std::int64_t, std::less<>> unappliedSeqs;
    int waitingBatches = 0;  // for their commit
    int heldBack = 0;        // messages behind them
    std::chrono::nanoseconds timeSpent{};
    std::vector<Message>* keptAnswered = nullptr;
    const WritePaths* writePaths = nullptr;  // read ahead for the batch being applied
};

}  // namespace backend

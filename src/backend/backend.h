#pragma once

#include "backend/error.h"
#include "backend/http.h"
#include "backend/options.h"

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace backend {

class Path;

constexpr std::size_t MAX_MESSAGE_BYTES = 4 * 1024 * 1024;

// A client's message, read ahead of its handling. Reading its JSON is a good share of the work, and
// may be done on any thread.
class Message {
public:
    // Never throws: what is wrong with the text is told in the answer.
    explicit Message(std::string_view text);
    Message(Message&&) noexcept;
    Message& operator=(Message&&) noexcept;
    ~Message();

private:
    friend class PlayerSession;

    std::unique_ptr<nlohmann::json> request;  // null if it could not be read
    std::exception_ptr failure;
    std::unique_ptr<std::vector<std::optional<Path>>> writePaths;  // of a write
};

// One client's connection; docs/backend.md gives the messages. Destroying it ends its listeners,
// and it must not outlive its backend.
class Session {
public:
    virtual ~Session() = default;

    // Handles one request and sends its answer before returning, or for a write inside
    // `Backend::Together` before that returns. Never throws.
    virtual void Receive(Message message) = 0;
    void Receive(std::string_view text) { Receive(Message(text)); }
    // How long this client alone has kept the backend busy since the last call.
    virtual std::chrono::nanoseconds TakeTimeSpent() = 0;
    // From now on, what has been answered goes to `answered` rather than being freed at once.
    // Freeing a large request takes a while too, and its owner may do it on another thread.
    virtual void KeepAnswered(std::vector<Message>* answered) = 0;
};

// The realtime database with its accounts, access rules and functions. It has no threads of its
// own that its owner must know of, and no sockets: whoever owns it calls it from one thread at a
// time. Failures are thrown as `Error`.
class Backend {
public:
    // Takes a message for a client. It may be called during any call on the backend or on any
    // session, and must not call back into them, but for `IsAvailable`.
    using Send = std::function<void(std::string)>;

    explicit Backend(Options options);
    ~Backend();

    // Players. `peer` is the client's address, for rate limits.
    std::unique_ptr<Session> Connect(Send send, std::string peer = {});
    HttpResponse HandleHttp(const HttpRequest& request);
    // Lets the writes that sessions receive during `deliveries` share one commit. `deliveries` must
    // neither throw nor end a session. With `Options::syncApart` that commit does not wait for the
    // disk: what the sessions send from then on waits instead, until all that it may tell of is
    // on disk, and goes with a later call of `SendWhatIsOnDisk`.
    void Together(const std::function<void()>& deliveries);
    // Sends what may go, after waiting at most `wait` for the disk, and tells whether anything
    // still waits. Never throws.
    bool SendWhatIsOnDisk(std::chrono::nanoseconds wait = {});

    // The operator and the jobs, whom no rule binds. Setting null removes.
    nlohmann::json Get(std::string_view path);
    void Set(std::string_view path, const nlohmann::json& value);
    // Commits all that `work` writes together, or nothing if it throws.
    void Atomically(const std::function<void()>& work);
    std::int64_t Now() const;

    // To be called a few times a second: passes on what other processes have changed, renews the
    // offers and starts the jobs that are due. Never throws.
    void Tick();
    // Only the passing on, which is cheap enough for every few milliseconds. Never throws.
    void PassOnForeignChanges();
    void RunJob(std::string_view name);
    // Adds the generated players and clubs, leaving alone whatever exists.
    void Populate();

    // False from the moment that the line to the database server breaks. Whether the last commit
    // was made is then unknown, so pass on no more messages and end every session: clients send
    // their batches again, and each is applied once. `Reconnect` throws while it does not work,
    // and drops unsent whatever still waits for the disk.
    bool IsAvailable() const;
    void Reconnect();
    // While it is not available only because a commit failed, with the database still there: why.
    std::optional<std::string> FailedCommit() const;
    // True from a commit that the store fails until one is made again. Sessions go on meanwhile, so
    // that their batches can be sent again; `Tick` tries a write of its own every second.
    bool RefusesWrites() const;

private:
    void ProbeFailingStore();

    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace backend

#pragma once

#include "backend/error.h"
#include "backend/http.h"
#include "backend/options.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string_view>

namespace backend {

constexpr std::size_t MAX_MESSAGE_BYTES = 4 * 1024 * 1024;

// One client's connection; docs/backend.md gives the messages. Destroying it ends its listeners,
// and it must not outlive its backend.
class Session {
public:
    virtual ~Session() = default;

    // Handles one request and sends its answer before returning. Never throws.
    virtual void Receive(std::string_view message) = 0;
};

// The realtime database with its accounts, access rules and functions. It has no threads and no
// sockets: whoever owns it calls it from one thread at a time. Failures are thrown as `Error`.
class Backend {
public:
    // Takes a message for a client. It may be called during any call on the backend or on any
    // session, and must not call back into them.
    using Send = std::function<void(std::string)>;

    explicit Backend(Options options);
    ~Backend();

    // Players. `peer` is the client's address, for rate limits.
    std::unique_ptr<Session> Connect(Send send, std::string peer = {});
    HttpResponse HandleHttp(const HttpRequest& request);

    // The operator and the jobs, whom no rule binds. Setting null removes.
    nlohmann::json Get(std::string_view path);
    void Set(std::string_view path, const nlohmann::json& value);
    // Commits all that `work` writes together, or nothing if it throws.
    void Atomically(const std::function<void()>& work);
    std::int64_t Now() const;

    // To be called a few times a second: passes on what other processes have changed, renews the
    // offers and starts the jobs that are due. Never throws.
    void Tick();
    void RunJob(std::string_view name);
    // Adds the generated players and clubs, leaving alone whatever exists.
    void Populate();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace backend

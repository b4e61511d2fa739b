/*
 * Runs a backend on a worker thread and exchanges texts with it through two lists under one mutex.
 * Send() queues a request and wakes the worker, which passes it to the session; answers come back
 * through Deliver() and wait for Poll(). The worker also ticks the backend between requests.
 */
#include "services/connection/embedded_transport.h"

#include <chrono>
#include <utility>

#include <fmt/format.h>

#include "backend/backend.h"
#include "engine/assets/assets.h"
#include "services/settings/settings_file.h"

namespace services {
namespace {

constexpr std::chrono::milliseconds TICK_INTERVAL{250};

}  // namespace

EmbeddedTransport::EmbeddedTransport(backend::Options options)
    : backend(std::make_unique<backend::Backend>(std::move(options))),
      thread([this](std::stop_token stop) { Serve(std::move(stop)); }) {}

EmbeddedTransport::~EmbeddedTransport() = default;

void EmbeddedTransport::Send(std::string text) {
    const std::scoped_lock lock(mutex);
    requests.push_back(std::move(text));
    hasRequests.notify_one();
}

std::vector<TransportEvent> EmbeddedTransport::Poll() {
    const std::scoped_lock lock(mutex);
    return std::exchange(events, {});
}

void EmbeddedTransport::Deliver(TransportEvent event) {
    const std::scoped_lock lock(mutex);
    events.push_back(std::move(event));
}

void EmbeddedTransport::Serve(std::stop_token stop) {
    using Clock = std::chrono::steady_clock;
    const auto session = backend->Connect([this](std::string text) {
        Deliver({TransportEvent::Kind::Message, std::move(text)});
    });
    Deliver({TransportEvent::Kind::Opened});

    for (auto nextTick = Clock::now();;) {
        std::unique_lock lock(mutex);
        hasRequests.wait_until(lock, stop, nextTick, [this] { return !requests.empty(); });
        // A stop counts only once the queue is empty, so requests sent before destruction are
        // still handled.
        if (requests.empty() && stop.stop_requested()) {
            return;
        }
        const std::vector<std::string> taken = std::exchange(requests, {});
        // Receive() must run unlocked: an answer given during the call locks the same mutex in
        // Deliver(), and Send() and Poll() would otherwise wait for the backend.
        lock.unlock();

        for (const std::string& request : taken) {
            session->Receive(request);
        }
        if (Clock::now() >= nextTick) {
            backend->Tick();
            // Counted from the end of the tick, so slow ticks do not pile up: one that ends at
            // 1100 ms puts the next at 1350 ms or later.
            nextTick = Clock::now() + TICK_INTERVAL;
        }
    }
}

backend::Options EmbeddedOptions(const SettingsFile& settings,
                                 const std::filesystem::path& dataFolder) {
    return {
        .dataFolder = dataFolder,
        .exclusive = true,
        .seedFolder = engine::Assets::Path("seed"),
        .populate = true,
        .sendmailCommand = settings.Text("sendmail"),
        .linkAdvice = fmt::format("The game keeps your account on this computer, and serves no "
                                  "pages. Before you open the link, "
                                  "run this in the game's folder, and stop it afterwards with "
                                  "Ctrl-C:\n\n    ./dev server --data \"{}\"",
                                  (std::filesystem::current_path() / dataFolder).string()),
    };
}

}  // namespace services

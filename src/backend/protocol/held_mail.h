#pragma once

#include "backend/backend.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace backend {

class Database;

// What sessions send, held back in order for as long as it may tell of a commit that is not yet on
// disk: an answer, the value that a read found, or an event. A store that waits for the disk at
// each commit never makes anything wait here.
class HeldMail {
public:
    explicit HeldMail(Database& database) : database(database) {}

    // A sender that passes through here. What waits for it is dropped if it is destroyed first.
    Backend::Send Through(Backend::Send send);
    bool IsEmpty() const { return letters.empty(); }
    // Sends what may go, after waiting at most `wait` for the disk. If the disk has failed, what
    // waits is dropped: its clients come back and send their batches again.
    void SendOnDisk(std::chrono::nanoseconds wait);
    // Drops all that waits, unsent.
    void Drop() { letters.clear(); }

private:
    using Outlet = std::shared_ptr<const Backend::Send>;
    struct Letter {
        std::weak_ptr<const Backend::Send> to;
        std::string text;
        std::uint64_t commits;  // made when it was sent
    };

    void Take(const Outlet& to, std::string text);

    Database& database;
    std::deque<Letter> letters;
    std::uint64_t onDisk = 0;  // the commits last known to be
};

}  // namespace backend

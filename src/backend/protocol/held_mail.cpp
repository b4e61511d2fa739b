/*
 * Holds each text until the commits made before it are on disk, then sends in the order of
 * arrival.
 */
#include "backend/protocol/held_mail.h"

#include "backend/error.h"
#include "backend/tree/database.h"

namespace backend {

Backend::Send HeldMail::Through(Backend::Send send) {
    // The sender and its copies own `to`, while letters refer to it weakly.
    return [this, to = std::make_shared<const Backend::Send>(std::move(send))](std::string text) {
        Take(to, std::move(text));
    };
}

void HeldMail::Take(const Outlet& to, std::string text) {
    const std::uint64_t made = database.CommitsMade();
    if (letters.empty() && made > onDisk) {
        // A wait of zero only asks how far the disk has come.
        try {
            onDisk = database.CommitsOnDisk({});
        } catch (const Error&) {
            return;
        }
    }
    // While older letters wait, a new one must queue too, or it would overtake them.
    if (letters.empty() && made <= onDisk) {
        (*to)(std::move(text));
    } else {
        letters.push_back({to, std::move(text), made});
    }
}

void HeldMail::SendOnDisk(std::chrono::nanoseconds wait) {
    if (letters.empty()) {
        return;
    }
    try {
        onDisk = database.CommitsOnDisk(wait);
    } catch (const Error&) {
        letters.clear();
        return;
    }
    while (!letters.empty() && letters.front().commits <= onDisk) {
        // Taken off the queue before it is sent, so that a send that leads back here finds the
        // queue in order.
        Letter letter = std::move(letters.front());
        letters.pop_front();
        if (const Outlet to = letter.to.lock()) {
            (*to)(std::move(letter.text));
        }
    }
}

}  // namespace backend

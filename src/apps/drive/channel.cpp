/*
 * Carries JSON messages over a stream socket, which keeps no message borders, so a line break ends
 * each one. Receive keeps what it has read beyond the first line for its next call.
 */
#include "apps/drive/channel.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <nlohmann/json.hpp>

namespace apps {

Channel::~Channel() {
    close(socket);
}

// A peer that is gone shows in the Receive that follows.
void Channel::Send(const nlohmann::json& message) const {
    // Without indentation the text holds no raw line break, and bytes that are not UTF-8 are
    // replaced instead of making dump throw.
    const std::string line =
        message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    for (std::string_view rest = line; !rest.empty();) {
        // May take just part of the text, hence the loop; the flag prevents a SIGPIPE.
        const ssize_t sent = send(socket, rest.data(), rest.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno != EINTR) {
            return;
        }
        rest.remove_prefix(std::max<ssize_t>(sent, 0));
    }
}

bool Channel::StirsWithin(std::chrono::milliseconds time) const {
    pollfd watched{.fd = socket, .events = POLLIN};
    // Only 0 means that time ran out; an error counts as a stir.
    return poll(&watched, 1, static_cast<int>(time.count())) != 0;
}

std::optional<nlohmann::json> Channel::Receive() {
    while (unread.find('\n') == std::string::npos) {
        std::array<char, 65536> buffer;
        const ssize_t received = recv(socket, buffer.data(), buffer.size(), 0);
        if (received == 0 || (received < 0 && errno != EINTR)) {
            return std::nullopt;
        }
        unread.append(buffer.data(), std::max<ssize_t>(received, 0));
    }
    const std::size_t end = unread.find('\n');
    auto message = nlohmann::json::parse(std::string_view(unread).substr(0, end));
    unread.erase(0, end + 1);
    return message;
}

}  // namespace apps

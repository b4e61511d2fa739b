/*
 * Picks loopback ports for test servers and occupies them. UnusedPort draws at random from the
 * ports on either side of the system's own range until a trial bind shows one to be free, but does
 * not keep it bound. ListenOn does hold its port, through a descriptor that the caller has to
 * close.
 */
#include "support/unused_port.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

int UnusedPort() {
    // What Linux hands out unless told otherwise.
    int handedOutFrom = 32'768;
    int handedOutTo = 60'999;
    // If the file cannot be opened, the two defaults stay.
    std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> handedOutFrom >> handedOutTo;
    // Ports below this are often a service's own.
    constexpr int LOWEST = 10'000;
    constexpr int HIGHEST = 65'535;
    // With the defaults, 32768 - 10000 = 22768 ports lie below the range and 65535 - 60999 = 4536
    // above it.
    const int below = std::clamp(handedOutFrom, LOWEST, HIGHEST + 1) - LOWEST;
    const int above = HIGHEST - std::clamp(handedOutTo, LOWEST - 1, HIGHEST);
    if (below + above <= 0) {
        throw std::runtime_error("The system hands out every port; there is none to keep.");
    }
    std::random_device random;
    while (true) {
        const int pick = std::uniform_int_distribution(0, below + above - 1)(random);
        // With those numbers, picks 0 to 22767 give ports 10000 to 32767, and picks 22768 to 27303
        // count down from 65535 to 61000.
        const int port = pick < below ? LOWEST + pick : HIGHEST - (pick - below);
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool isTaken =
            bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 &&
            errno == EADDRINUSE;
        close(probe);
        if (!isTaken) {
            return port;
        }
    }
}

int ListenOn(int port) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // As a server does: its own connections may linger on the port after it has gone.
    const int yes = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(listener, 1) != 0) {
        close(listener);
        throw std::runtime_error("Port " + std::to_string(port) + " is taken.");
    }
    return listener;
}

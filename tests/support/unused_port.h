#pragma once

// A loopback port that nothing is bound to at the moment, outside the range that the system hands
// out for connections and `bind(0)`, so that no other program is given it by chance while a test
// leaves it free for a while, as it does when it starts a server again after killing it.
int UnusedPort();

// Listens on the loopback port as another program's server would, until the descriptor that it
// returns is closed. Throws if the port is taken.
int ListenOn(int port);

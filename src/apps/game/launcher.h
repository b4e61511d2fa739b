#pragma once

#include <string>

namespace CLI {
class App;
}

namespace apps {

// Starts the game for a person, as the command line and the settings file say.
class Launcher {
public:
    explicit Launcher(CLI::App& commandLine);

    // Returns the exit code, after saying in one line what went wrong.
    int Play(int argc, char* argv[]) const;

private:
    int PlayOrThrow() const;

    std::string dataFolder;
    std::string server;
    std::string settingsFile;
};

}  // namespace apps

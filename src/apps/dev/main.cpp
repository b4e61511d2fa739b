// The game with what developers need and players must not have: the cheats and the driver's
// channel.

#include <CLI/CLI.hpp>
#include <QGuiApplication>

#include "apps/dev/driven_game.h"
#include "apps/game/launcher.h"
#include "game/core/utilities/game_version.h"

int main(int argc, char* argv[]) {
    CLI::App commandLine("Torchtown, as a development build.");
    apps::Launcher launcher(commandLine);
    bool driven = false;
    commandLine.add_flag("--driven", driven, "Obey torchtown-drive, which passes this itself");
    CLI11_PARSE(commandLine, argc, argv);

    game::GameVersion::MarkAsDevelopmentBuild();
    if (!driven) {
        return launcher.Play(argc, argv);
    }
    engine::SteppedWindow::PrepareProcess();
    const QGuiApplication application(argc, argv);
    apps::DrivenGame().Serve();
    return 0;
}

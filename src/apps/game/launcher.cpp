/*
 * Starts the game in a window and sees it through to its exit code. The constructor ties the
 * command line's options to the members, so the command line must be parsed between construction
 * and Play. PlayOrThrow then settles which settings, folder and backend apply, runs Qt's event
 * loop until the game is left and waits for the last writes. Whatever it throws, Play turns into
 * one line on standard error.
 */
#include "apps/game/launcher.h"

#include <CLI/CLI.hpp>
#include <QGuiApplication>
#include <QIcon>
#include <QStandardPaths>
#include <iostream>

#include "apps/game/running_game.h"
#include "engine/assets/assets.h"
#include "engine/base/errors.h"
#include "engine/qt/items/picture_shelf.h"
#include "engine/qt/window/game_window.h"
#include "jobs/jobs.h"
#include "services/connection/embedded_transport.h"
#include "services/qt/desktop_notification.h"
#include "services/qt/web_client.h"
#include "services/qt/web_socket_transport.h"

namespace apps {
namespace {

using std::filesystem::path;

path UserFolder(QStandardPaths::StandardLocation location) {
    return path(QStandardPaths::writableLocation(location).toStdString()) / "torchtown";
}

// A server named in the settings is joined over a web socket. Without one the backend runs inside
// this process and needs the jobs handed to it.
std::unique_ptr<services::Transport> ConnectToBackend(const services::SettingsFile& settings,
                                                      const path& dataFolder) {
    if (!settings.Text("server").empty()) {
        return std::make_unique<services::WebSocketTransport>(settings.Text("server"),
                                                              settings.Text("server.certificate"));
    }
    backend::Options options = services::EmbeddedOptions(settings, dataFolder);
    options.jobs = jobs::All();
    return std::make_unique<services::EmbeddedTransport>(std::move(options));
}

}  // namespace

// CLI11 keeps references to these members and fills them while parsing, so the launcher must stay
// where it is until then.
Launcher::Launcher(CLI::App& commandLine) {
    commandLine.set_version_flag("--version", "Torchtown " TORCHTOWN_VERSION);
    commandLine.add_option("--data", dataFolder, "The folder that holds the game's files");
    commandLine.add_option("--server", server, "The server to join, such as ws://127.0.0.1:8470");
    commandLine.add_option("--settings", settingsFile, "A settings file other than the user's");
}

int Launcher::Play(int argc, char* argv[]) const {
    engine::GameWindow::PrepareProcess();
    // Made here and not in PlayOrThrow, so that it outlives the window and the game, also when an
    // exception ends them.
    const QGuiApplication application(argc, argv);
    try {
        return PlayOrThrow();
    } catch (const std::exception& error) {
        std::cerr << "Torchtown cannot start: " << error.what() << '\n';
        return 1;
    }
}

int Launcher::PlayOrThrow() const {
    auto settings = services::SettingsFile::Load(
        settingsFile.empty() ? UserFolder(QStandardPaths::GenericConfigLocation) / "settings.conf"
                             : path(settingsFile));
    // Put into the settings because ConnectToBackend looks for the server only there. This way the
    // option wins over the file.
    if (!server.empty()) {
        settings.Set("server", server);
    }
    // The option comes first, then the settings, then the user's data folder.
    path folder = dataFolder.empty() ? settings.Text("dataFolder") : dataFolder;
    if (folder.empty()) {
        folder = UserFolder(QStandardPaths::GenericDataLocation);
    }

    engine::PictureShelf::KeepPicturesIn(UserFolder(QStandardPaths::GenericCacheLocation) /
                                         "pictures");
    // Declared before the game, so that it exists when the game starts and is destroyed after it.
    engine::GameWindow window;
    window.setTitle("Torchtown");
    window.setIcon(QIcon(QString::fromStdString(engine::Assets::Path("art/ui/app-icon.svg"))));

    RunningGame game({.settings = settings,
                      .deviceFolder = folder,
                      .transport = ConnectToBackend(settings, folder),
                      .web = std::make_unique<services::WebClient>(),
                      .showNotification = services::ShowDesktopNotification});
    engine::WatchEscapedErrors(
        [](std::string_view message) { services::CrashReports().ReportUncaught(message); });

    window.Open();
    QGuiApplication::exec();
    window.hide();
    // The event loop has ended by now, so the callback handles Qt's events during the wait, which
    // lasts up to 10 s with the window already hidden.
    if (!game.Services().FinishWrites(RunningGame::PATIENCE_AT_QUIT,
                                      [] { QCoreApplication::processEvents(); })) {
        std::cerr << "The last changes could not be saved: the server does not answer.\n";
        return 1;
    }
    return 0;
}

}  // namespace apps

#include "apps/game/running_game.h"

#include "engine/platform/preferences.h"
#include "engine/scene/app.h"
#include "engine/scene/scenes.h"

namespace apps {
namespace {

services::HubOptions WithPreferencesOpen(services::HubOptions options) {
    engine::Preferences::Open(options.deviceFolder / "preferences.json");
    return options;
}

}  // namespace

RunningGame::RunningGame(services::HubOptions options)
    : hub(WithPreferencesOpen(std::move(options))) {
    engine::App::onFrameBegin.Add(this, [this] { hub.Pump(); });
    // The host still ends a frame, though it runs none, while the game is in the background.
    engine::App::onFrameEnd.Add(this, [this] {
        if (engine::App::IsPaused()) {
            hub.Tend();
        }
        hub.Flush();
    });
    engine::App::onPauseChanged.Add(this, [this](bool paused) {
        if (paused) {
            hub.Hurry();
        }
    });
    engine::Scenes::Load("LoginScene");
}

// Components may still call on the services as they go.
RunningGame::~RunningGame() {
    engine::App::Shutdown();
    engine::WatchEscapedErrors({});
}

}  // namespace apps

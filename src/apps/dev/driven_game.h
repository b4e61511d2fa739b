#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/dev/screen_reader.h"
#include "apps/drive/channel.h"
#include "apps/game/running_game.h"
#include "engine/qt/window/stepped_window.h"

namespace apps {

// The game as the driver runs it: it does nothing but what the channel asks, and reaches the
// backend through that channel too.
class DrivenGame {
public:
    DrivenGame();

    // Until the driver hangs up.
    void Serve();

private:
    class Line;
    using Json = nlohmann::json;

    Json Answer(const Json& request);
    void Launch(const Json& request);
    void Step(const Json& request);
    void Touch(const Json& request);
    void Type(const std::string& text);
    // With `settling`, also a button that has only just come into view and takes no taps yet.
    Json Locate(const std::string& target, bool scroll, bool settling) const;
    Json Describe(bool withCovers) const;
    Json Survey() const;
    Json Measure(int frames);
    static Json Memory();
    void SavePicture(const std::string& file);

    Channel channel{Channel::GAME_END};
    engine::SteppedWindow window;
    ScreenReader reader{window.GetHost().Canvas()};
    std::unique_ptr<RunningGame> game;
    // Once the driver has closed the window: until when the game waits for its last writes.
    std::optional<double> finishingUntil;

    std::vector<services::TransportEvent> inbox;
    std::vector<std::string> outbox;
    std::vector<std::string> errors;
};

}  // namespace apps

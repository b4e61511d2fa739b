#pragma once

#include <iosfwd>
#include <string>

#include "apps/drive/stage.h"
#include "engine/math/geometry.h"

namespace apps {

// The current player's fingers and eyes. A target is a visible text, the end of an object's path,
// or "@X,Y" for a point in design units.
class Hands {
public:
    explicit Hands(Stage& stage) : stage(stage) {}

    void Tap(const std::string& target);
    // Two taps, the second before the screen has settled from the first: on the same point, or in
    // the middle of `second`, which the first brings up. That one must be in view and uncovered by
    // then, and have only just come into view, so that it takes no taps yet.
    void DoubleTap(const std::string& target, const std::string& second = "");
    void Hold(const std::string& target, std::int64_t milliseconds);
    void Drag(const std::string& target, engine::Vec2 by, std::int64_t milliseconds);
    void TurnWheel(const std::string& target, int notches);
    void Type(const std::string& target, const std::string& text);
    void ScrollTo(const std::string& target);

    // These wait a while for the screen to come round, and then fail. With `within`, only texts in
    // an object whose path ends so count.
    void See(const std::string& text, const std::string& within, std::int64_t patienceMs);
    void SeeNot(const std::string& text, const std::string& within, std::int64_t patienceMs);
    void SeeObject(const std::string& path, bool wanted);
    void SeeDisabled(const std::string& target, bool wanted);
    // Fails on a text in view, not behind a popup, whose letters stay smaller than that.
    void SeeLegible(double leastSize);

    void PrintScreen(std::ostream& out);

    static constexpr std::int64_t USUAL_PATIENCE_MS = 5000;
    static constexpr std::int64_t SETTLING_MS = 1000;
    static constexpr double SIZE_TOLERANCE = 0.05;  // in units, for sizes worked out by scaling

private:
    engine::Vec2 Reach(const std::string& target);
    engine::Vec2 ReachAtOnce(const std::string& target);
    nlohmann::json Locate(const std::string& target, bool scroll = false, bool settling = false);
    nlohmann::json Sights(bool withCovers = false);
    bool Shows(const std::string& text, const std::string& within);
    void Touch(const char* how, engine::Vec2 point);

    Stage& stage;
};

}  // namespace apps

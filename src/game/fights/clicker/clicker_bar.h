#pragma once

namespace game {

// A gauge that taps push up and that drains by itself. At the top it is maxed out: it holds its
// highest level and ignores taps while it runs down to empty.
class ClickerBar {
public:
    static constexpr int MAXED_LEVEL = 3;

    void OnTap();

    // Every 0.02 s.
    void FixedStep();

    // Every frame. The maxed span runs on `timerSpeed`, and ends when that has added up to 1.
    void Frame(float seconds, float timerSpeed);

    float Value() const { return value; }  // From 0 to 100.
    int Level() const;
    bool ShowsHint() const;

private:
    float value = 0;
    float targetSliderValue = 0;
    bool maxedOut = false;
    float maxedOutTimer = 0;
    float tapAnywhereTimer = 0;
};

}  // namespace game

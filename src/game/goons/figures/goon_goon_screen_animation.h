#pragma once

#include <array>

#include "game/goons/definitions/kinds.h"
#include "game/prelude.h"

namespace game {

class GoonVisual;

// Makes a goon on show fidget now and then, and celebrate on cue. Add it to a 3D figure:
// `figure->Self().AddComponent<GoonGoonScreenAnimation>(goon->data.type)`.
class GoonGoonScreenAnimation : public Component {
public:
    // Seconds, by goon type.
    static constexpr std::array levelUpAnimationLengths{2.f, 2.f, 2.f};
    static constexpr std::array starUp2AnimationLengths{2.7f, 6.f, 2.5f};
    static constexpr std::array essenceAnimationLengths{2.1f, 5.2f, 8.3f};

    GoonGoonScreenAnimation(Object object, GoonType goonType);

    void LevelUp();
    void StarUp2();
    void Essence();

private:
    void OnCreated() override;
    Task<> Fidget();
    void Celebrate(std::string parameter, float seconds);
    Task<> Play(std::string parameter, float seconds);

    Handle<GoonVisual> figure;
    int goonTypeInt;
    std::string celebrating;
    Task<> celebration;
};

}  // namespace game

#pragma once

#include "game/prelude.h"

namespace game {

class GoonScript;

// The figure of a goon in one place. GoonScript::InitializeGoonVisual makes it.
class GoonVisual : public Component {
public:
    using Component::Component;

    void Dress(const GoonScript& goon);

    // For 3D figures only. The animator has the bools "VireComplex", "Upgrade", "StarUp2",
    // "Essence", "Walking" and "Attacking", and the trigger "Died".
    void SetBool(std::string_view name, bool value) const;
    void SetTrigger(std::string_view name) const;
    void SetSpeed(float speed) const;
    void SetOutlineForFighterGoon(Color color, float width) const;

    bool withWeapon = true;
};

}  // namespace game

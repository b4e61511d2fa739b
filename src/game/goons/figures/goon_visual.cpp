/*
 * Passes a goon's look, animator values and outline on to the figure's own object as named
 * properties and calls.
 */
#include "game/goons/figures/goon_visual.h"

#include "game/goons/model/goon_script.h"

namespace game {

void GoonVisual::Dress(const GoonScript& goon) {
    // withWeapon is read only here, so a later change to it needs another Dress to show.
    Self().Set("look", goon.DressedLook(withWeapon).Text());
}

void GoonVisual::SetBool(std::string_view name, bool value) const {
    Self().Call("setBool", {name, value});
}

void GoonVisual::SetTrigger(std::string_view name) const {
    Self().Call("setTrigger", {name});
}

void GoonVisual::SetSpeed(float speed) const {
    Self().Call("setSpeed", {speed});
}

void GoonVisual::SetOutlineForFighterGoon(Color color, float width) const {
    Self().Set("outlineColor", color);
    Self().Set("outlineWidth", width);
}

REGISTER_COMPONENT(GoonVisual);

}  // namespace game

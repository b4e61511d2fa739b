#pragma once

#include "game/goons/cards/goon_icon_controller.h"
#include "game/prelude.h"

namespace game {

struct FighterScript;

// A goon's card on the end screen: the health that it kept and its share of its side's damage.
class EndScreenGoonScript : public Component {
public:
    using Component::Component;

    void SetGoon(Handle<GoonScript> goon, const FighterScript& fighter, int damageOfItsSide) const;

    // For the player's own goons: how far the next level is, and whether they have just gained one.
    void SetXPSlider(const GoonScript& goon, int oldLevel) const;

private:
    Handle<GoonIconController> goonIconController = FindComponent<GoonIconController>("card");
    Object deadIcon = Find("deadIcon");
    Object glassAnimation = Find("glassAnimation");
    Slider healthSlider = Find<Slider>("healthSlider");
    Slider damageSlider = Find<Slider>("damageSlider");
    Slider experienceSlider = Find<Slider>("experienceSlider");
    Text xpText = Find<Text>("xpText");
};

}  // namespace game

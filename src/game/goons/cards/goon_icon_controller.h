#pragma once

#include "game/goons/cards/icon_controller.h"

namespace game {

// The card of a goon (GoonCard.qml). Every kind shows its portrait, name, stars and epaulette.
class GoonIconController : public IconController {
public:
    using IconController::IconController;

    // With nothing more.
    void LoadAsSlotGoon(Handle<GoonScript> shown);

    // With its level: for events, side hustles and the end of a fight.
    void LoadAsEventGoon(Handle<GoonScript> shown);

    // With its level and type: for workplaces and teams.
    void LoadAsAssignGoonPanelIcon(Handle<GoonScript> shown);

    // With its level and the marks of its teams.
    void LoadAsGoonListHolder(Handle<GoonScript> shown);

    // A silhouette, for a vacancy.
    void LoadAsUnknownGoon();

    void SetType() const;
    void SetArrestedIcon() const;
    void SetUpgradeIndicatorIcon(bool activate) const;

    Handle<GoonScript> Goon() const { return goon; }

private:
    Handle<GoonScript> goon;
};

}  // namespace game

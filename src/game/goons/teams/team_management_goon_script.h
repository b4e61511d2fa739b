#pragma once

#include "game/prelude.h"

namespace game {

class GoonIconController;
class GoonScript;

// A goon's card on the team panel, which a tap puts into the team or takes out.
class TeamManagementGoonScript : public Component {
public:
    using Component::Component;

    void Show(Handle<GoonScript> goon, bool contains) const;

private:
    void OnCreated() override;

    Handle<GoonIconController> goonIconController = FindComponent<GoonIconController>("card");
};

}  // namespace game

#pragma once

#include "game/prelude.h"

namespace game {

class GoonScript;

// A place in a team (TeamMember.qml): a goon's portrait, or a plus.
class MemberScript : public Component {
public:
    using Component::Component;

    void SetGoon(Handle<GoonScript> goon) const;
};

}  // namespace game

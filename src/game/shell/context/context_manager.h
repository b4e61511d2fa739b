#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

// Sits on the root of a full-screen menu, whose object's name is the name of its context.
class ContextUpdater : public Component {
public:
    using Component::Component;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

// Knows which menus are open. Being in the city means that none is.
class ContextManager : public Component {
public:
    using Component::Component;

    // {"City"} alone asks for the city; otherwise, whether any of these menus is open.
    static bool IsInContext(const std::vector<std::string>& contextNames);

    // Makes exactly these menus open.
    static void ChangeContext(const std::vector<std::string>& contextToEnable);

private:
    void OnCreated() override;
};

}  // namespace game

#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class SingleGoonPanelScript;

// The goon picker: who works at the selected building, and who else could.
class GoonsPanelScript : public Component {
public:
    static inline Handle<GoonsPanelScript> instance;

    using Component::Component;

    // Does nothing while the picker is closed.
    void UpdateHolders();

    // Best candidate first. Rows beyond the last goon are hidden.
    std::vector<Handle<SingleGoonPanelScript>> singleGoonPanelScriptsHolders;

private:
    void OnCreated() override;
    void OnEnabled() override;

    const ScrollView gridTransform = Find<ScrollView>("goonRows");
};

}  // namespace game

#pragma once

#include <vector>

#include "game/city/police/police_manager.h"

namespace game {

class PrisonCell;

// The cells of a police station. It is made anew each time that it is opened.
class PolicePanelScript : public Component {
public:
    static inline Handle<PolicePanelScript> instance;

    using Component::Component;

    void AddCell(PoliceManager::Arrest arrest);
    // The panel closes with its last cell.
    void RemoveCell(PoliceManager::Arrest arrest);

private:
    void OnCreated() override;

    std::vector<Handle<PrisonCell>> cells;
    const Object content = Find("content");
    const Object noGoonsInPrison = Find("noGoonsInPrison");
};

}  // namespace game

#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

struct GoonData;

// The five who hold the county's stadium.
std::vector<const GoonData*> StadiumDefenders();

// Presents the club that has taken the stadium, and starts the fight for it.
class StadiumFightPopupView : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override;

    const std::vector<Image> goonImages = FindAll<Image>("goonImage");
    const std::vector<Image> goonRanks = FindAll<Image>("goonRank");
};

}  // namespace game

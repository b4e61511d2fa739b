#pragma once

#include "game/cloud/records/club_records.h"
#include "game/prelude.h"

namespace game {

// Draws a club's emblem (ClubEmblem.qml), which stays blank until it is given one.
class SetIndexAsUV : public Component {
public:
    using Component::Component;

    void UpdateUI(const ClubEmblemIndexes& indexes);
    // The plain text on the banner. Small emblems leave it out.
    void SetName(std::string_view clubName) const;
    // Both of the above.
    void ShowClub(const ClubFirebasePart& club);

    // As it is drawn: every index in range, and the one banner.
    const ClubEmblemIndexes& ClubEmblem() const { return emblem; }

    Event<> OnEmblemChanged;

private:
    ClubEmblemIndexes emblem;
};

}  // namespace game

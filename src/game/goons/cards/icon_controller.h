#pragma once

#include "game/prelude.h"

namespace game {

class GoonItem;
class GoonScript;

// Fills the card of a goon or an item (CollectibleCard.qml). Loading a card takes off every mark
// that the place doesn't ask for, so add others afterwards.
class IconController : public Component {
public:
    using Component::Component;

    void SetFrameUnopened(bool isNew) const;
    void SetEpauletteInactive() const;
    void DisableType() const;

    // How many copies a safe held. One is not shown.
    void SetNumCardsForSafes(int count) const;

protected:
    static constexpr std::size_t MAX_TEAM_MARKS = 2;

    void SetIcon(const GoonItem& shown) const;
    void SetLevelLabel(const GoonItem& shown) const;
    void SetTeamIcons(const GoonScript& member) const;
};

}  // namespace game

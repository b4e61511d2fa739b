#pragma once

#include "game/goons/mechanic/mechanic.h"
#include "game/prelude.h"

namespace game {

// The mechanic's workshop, where the duplicate cards of goons or of items are melded and sold.
class MechanicMenu : public Component {
public:
    static inline Handle<MechanicMenu> instance;

    using Component::Component;

    CardKind SelectedKind() const { return kind; }

    // Where the cards of a rarity are counted.
    Object Counter(int rarity) const;

private:
    void OnCreated() override;
    void OnEnabled() override;

    void SelectKind(CardKind selected);
    void SelectMeld(bool meld) const;
    void UpdateCards() const;

    CardKind kind = CardKind::Goon;

    Object meldPage = Find("meldPage");
    Object sellPage = Find("sellPage");
};

}  // namespace game

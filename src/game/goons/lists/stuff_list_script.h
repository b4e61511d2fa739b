#pragma once

#include <optional>

#include "game/goons/cards/duplicate_cards_view.h"
#include "game/goons/definitions/kinds.h"
#include "game/goons/mechanic/mechanic.h"
#include "game/prelude.h"

namespace game {

class GoonScript;
class ItemScript;
class StuffListHolderScript;

// The collection: every goon or every item that the player owns, or those of one type.
class StuffListScript : public Component {
public:
    static inline Handle<StuffListScript> instance;

    using Component::Component;

    void SelectGoons(std::optional<GoonType> goonType);
    void SelectItems(std::optional<ItemType> itemType);

    // Leaves for a detail screen, whose arrows step through what is listed now.
    void OpenScreen(Handle<GoonScript> goon);
    void OpenScreen(Handle<ItemScript> item);

    // The same from anywhere in the goons tab, by way of the list of its type.
    void JumpTo(Handle<GoonScript> goon);
    void JumpTo(Handle<ItemScript> item);

    // Comes back from a detail screen to the same tab, filter and place.
    void Return();

    // The listed cards come first, then hidden spares.
    std::vector<Handle<StuffListHolderScript>> holders;

    const Button goonsButton = Find<Button>("goonsTabButton");
    const Button gearButton = Find<Button>("gearButton");

private:
    static constexpr int ALL_TYPES = -1;

    void OnCreated() override;
    void OnEnabled() override;

    void Select(CardKind newKind, int newType);
    void RefreshCards() const;
    std::string EmptyText() const;

    template <class Script>
    std::vector<Handle<Script>> Filtered(std::vector<Handle<Script>> owned) const;
    template <class Script>
    std::vector<Handle<Script>> Listed(Handle<Script> StuffListHolderScript::*shown) const;

    CardKind kind = CardKind::Goon;
    int type = ALL_TYPES;  // A GoonType or an ItemType.
    std::size_t listedCount = 0;
    bool returning = false;

    ScrollView grid = Find<ScrollView>("goonsCategory");
    Object emptyNotice = Find("emptyNotice");
    Text openSafesText = Find<Text>("openSafesText");
    Handle<DuplicateCardsView> duplicates = FindComponent<DuplicateCardsView>("duplicateCards");
};

}  // namespace game

/*
 * Shows the owned goons or items, all or of one type, and leads to their detail screens. Tabs,
 * filters and jumps all end in Select, which stores kind and type, refills the pooled holders and
 * sets listedCount to the number in use. OpenScreen hides the list and hands over the listed
 * entries in their order. Return raises a flag that makes OnEnabled redraw the same cards instead
 * of starting again with all goons.
 */
#include "game/goons/lists/stuff_list_script.h"

#include <span>

#include "game/core/audio/audio_controller.h"
#include "game/core/text/strings.h"
#include "game/goons/cards/duplicate_cards_view.h"
#include "game/goons/lists/row_pool.h"
#include "game/goons/lists/stuff_list_holder_script.h"
#include "game/goons/screens/goon_screen_script.h"
#include "game/goons/screens/item_screen_script.h"
#include "game/goons/teams/team_manager.h"

namespace game {

void StuffListScript::OnCreated() {
    const auto selects = [this](const Button& button, CardKind buttonKind, int buttonType) {
        // Captured by copy, because the handler outlives this call and its parameters.
        button.OnClick(this, [=, this] {
            AudioController::PlaySound(Sound::DefaultClick);
            Select(buttonKind, buttonType);
        });
    };
    selects(goonsButton, CardKind::Goon, ALL_TYPES);
    selects(gearButton, CardKind::Item, ALL_TYPES);
    selects(Find<Button>("allGoonsButton"), CardKind::Goon, ALL_TYPES);
    selects(Find<Button>("allItemsButton"), CardKind::Item, ALL_TYPES);
    // The position of a name serves as its type number, so the names must follow the enum's order:
    // the third one filters by type 2.
    for (int index = 0; const std::string_view name : GOON_TYPE_NAMES) {
        selects(Find<Button>(fmt::format("filter{}", name)), CardKind::Goon, index++);
    }
    for (int index = 0; const std::string_view name : ITEM_TYPE_NAMES) {
        selects(Find<Button>(fmt::format("filter{}", name)), CardKind::Item, index++);
    }

    Find<Button>("crewTeamsButton").OnClick(this, [] {
        AudioController::PlaySound(Sound::DefaultClick);
        TeamManager::instance->Open();
    });
    TeamManager::OnTeamSaved.Add(this, [this] {
        // A hidden list can skip this, since OnEnabled redraws or refills it anyway.
        if (IsActive()) {
            RefreshCards();
        }
    });
}

void StuffListScript::OnEnabled() {
    // The flag is cleared as it is read, so it counts for one enabling only.
    if (std::exchange(returning, false)) {
        RefreshCards();
    } else {
        SelectGoons({});
    }
}

void StuffListScript::SelectGoons(std::optional<GoonType> goonType) {
    Select(CardKind::Goon, goonType ? static_cast<int>(*goonType) : ALL_TYPES);
}

void StuffListScript::SelectItems(std::optional<ItemType> itemType) {
    Select(CardKind::Item, itemType ? static_cast<int>(*itemType) : ALL_TYPES);
}

// Works on its own copy of the handles, so the collection itself loses nothing.
template <class Script>
std::vector<Handle<Script>> StuffListScript::Filtered(std::vector<Handle<Script>> owned) const {
    std::erase_if(owned, [this](const Handle<Script>& one) {
        return type != ALL_TYPES && static_cast<int>(one->data.type) != type;
    });
    return owned;
}

template <class Script>
std::vector<Handle<Script>> StuffListScript::Listed(
    Handle<Script> StuffListHolderScript::*shown) const {
    std::vector<Handle<Script>> listed;
    // Spares after listedCount still hold entries of an earlier list and must stay out. The member
    // pointer picks the goon or item handle, which has to match the kind now listed.
    for (const auto& holder : std::span(holders).first(listedCount)) {
        listed.push_back((*holder).*shown);
    }
    return listed;
}

void StuffListScript::OpenScreen(Handle<GoonScript> goon) {
    SetActive(false);
    GoonScreenScript::instance->Open(goon, Listed(&StuffListHolderScript::goon));
}

void StuffListScript::OpenScreen(Handle<ItemScript> item) {
    SetActive(false);
    ItemScreenScript::instance->Open(item, Listed(&StuffListHolderScript::item));
}

void StuffListScript::JumpTo(Handle<GoonScript> goon) {
    ItemScreenScript::instance->SetActive(false);
    // Selecting comes first, because OpenScreen takes its neighbours from the current list, which
    // may hold items or another type.
    SelectGoons(goon->data.type);
    OpenScreen(goon);
}

void StuffListScript::JumpTo(Handle<ItemScript> item) {
    GoonScreenScript::instance->SetActive(false);
    SelectItems(item->data.type);
    OpenScreen(item);
}

void StuffListScript::Return() {
    // Set only if the list is hidden and about to be enabled. On a visible list the flag could
    // linger and make a later, ordinary opening keep the old filter.
    returning = !IsActive();
    SetActive(true);
}

void StuffListScript::Select(CardKind newKind, int newType) {
    kind = newKind;
    type = newType;

    Self().Set("showsGoons", kind == CardKind::Goon);
    Self().Set("filter", type);
    duplicates->Show(kind);

    const auto list = [this](const auto& entries) {
        FillRows(
            holders, "StuffListHolder", grid, entries,
            [this](auto& holder, const auto& entry) { holder.Show(entry, type == ALL_TYPES); });
        // Has to change with every fill, as holders never shrinks: after 12 goons, a filter with 5
        // leaves 12 holders, of which the first 5 count.
        listedCount = entries.size();
        emptyNotice.SetActive(entries.empty());
    };
    if (kind == CardKind::Goon) {
        list(Filtered(GoonScript::InstantiatedGoonScripts()));
    } else {
        list(Filtered(ItemScript::InstantiatedItemScripts()));
    }
    openSafesText.Set(EmptyText());
    // Laid out first, so that the scroll meets the new rows.
    grid.LayOutNow();
    grid.ScrollTo(0);
}

// The cards keep their places, although a level-up may have sorted the collection anew.
void StuffListScript::RefreshCards() const {
    for (const auto& holder : std::span(holders).first(listedCount)) {
        holder->SetAllStats();
    }
}

std::string StuffListScript::EmptyText() const {
    const bool goons = kind == CardKind::Goon;
    if (type == ALL_TYPES) {
        return goons ? Strings::OpenSafesToGainGoons() : Strings::OpenSafesToGainItems();
    }
    // The number means a GoonType or an ItemType depending on kind, so kind decides the cast.
    return Strings::OpenSafesToGain() + " " +
           (goons ? GoonTypeToString(static_cast<GoonType>(type))
                  : ItemTypeToString(static_cast<ItemType>(type)));
}

REGISTER_COMPONENT(StuffListScript);

}  // namespace game

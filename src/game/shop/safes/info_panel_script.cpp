/*
 * Lists the odds of a safe as texts for the template. SetSafe picks between chances by rarity and
 * a list of consumable packages, and the info button only toggles the panel, so the texts have to
 * be set separately.
 */
#include "game/shop/safes/info_panel_script.h"

#include "game/core/audio/audio_controller.h"
#include "game/shop/consumables/consumable_helper.h"
#include "game/shop/safes/safe_script.h"

namespace game {

REGISTER_COMPONENT(InfoPanelScript);

namespace {

Value::List PercentTexts(const SafeData::RarityChances& chances) {
    Value::List texts;
    // The texts keep the order of the chances and have no decimals, so 12.4 reads 12%.
    for (const float chance : chances) {
        texts.push_back(ToFixedText(chance, 0) + "%");
    }
    return texts;
}

Value::List Goods(const ConsumablesPackage& package) {
    Value::List goods;
    for (const ConsumableType type : ConsumableHelper::DISPLAY_ORDER) {
        if (package[type] > 0) {
            goods.push_back(Value::Record{{"icon", ConsumableHelper::GetIconForType(type)},
                                          {"count", package[type]}});
        }
    }
    return goods;
}

}  // namespace

void InfoPanelScript::OnCreated() {
    infoButton.OnClick(this, [this] {
        AudioController::PlaySound(Sound::DefaultClick);
        infoPanel.SetActive(!infoPanel.IsActive());
    });
}

void InfoPanelScript::SetSafe(Handle<SafeScript> safe) const {
    // The component on the safe's object decides the kind: with a ConsumableSafeScript, the data
    // comes from there and `singleSafeData` is not read.
    if (const auto consumableSafe = safe->Self().GetComponent<ConsumableSafeScript>()) {
        UpdateUiForConsumableSafe(consumableSafe->singleConsumableSafeData);
    } else {
        UpdateUI(safe->singleSafeData);
    }
}

void InfoPanelScript::UpdateUI(const SafeData& data) const {
    Self().Set("goonChances", PercentTexts(data.RarityGoonChancePercentages()));
    Self().Set("itemChances", PercentTexts(data.RarityItemChancePercentages()));
}

void InfoPanelScript::UpdateUiForConsumableSafe(const ConsumableSafeData& data) const {
    Value::List packages;
    for (const auto& [package, weight] : data.safePrizes.entries) {
        // The weight is printed as a percentage without being divided by the total, so the figures
        // are true chances only if the weights add up to 100.
        packages.push_back(
            Value::Record{{"goods", Goods(package)}, {"chance", ToFixedText(weight, 1) + "%"}});
    }
    Self().Set("packages", packages);
}

}  // namespace game

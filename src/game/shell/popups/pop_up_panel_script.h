#pragma once

#include "game/prelude.h"

namespace game {

// The view of most popups. A template names only the parts that its kind uses; the rest are empty.
class PopUpPanelScript : public Component {
public:
    using Component::Component;

    // The standard actions: the click's sound, the effect if there is one, and Close.
    void CloseOnBack(Action effect = {});
    void CloseOnConfirm(Action effect = {});

    // Releases the popup, and switches its overlay off if that is now empty.
    void Close() const;

    // Every part named "texts", "buttons" or "svgImages", in the template's order.
    std::vector<Text> Texts() const { return FindAll<Text>("texts"); }
    std::vector<Button> Buttons() const { return FindAll<Button>("buttons"); }
    std::vector<Image> SvgImages() const { return FindAll<Image>("svgImages"); }

    const Text moneyAmount = Self().TryFind<Text>("moneyAmount");
    const Text goonName = Self().TryFind<Text>("goonName");
    const Text buildingName = Self().TryFind<Text>("buildingName");
    const Text cityName = Self().TryFind<Text>("cityName");
    const Text timer = Self().TryFind<Text>("timer");
    const Button closeButton = Self().TryFind<Button>("closeButton");
    const Button confirmButton = Self().TryFind<Button>("confirmButton");
    const Button watchAdButton = Self().TryFind<Button>("watchAdButton");
};

using PopUp = Handle<PopUpPanelScript>;

}  // namespace game

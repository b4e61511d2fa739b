#pragma once

#include "game/prelude.h"

namespace game {

class SafeScript;
struct ConsumableSafeData;
struct SafeData;

// The chances of a safe, which the info button of its popups folds out and away again.
class InfoPanelScript : public Component {
public:
    using Component::Component;

    void SetSafe(Handle<SafeScript> safe) const;

private:
    void OnCreated() override;
    void UpdateUI(const SafeData& data) const;
    void UpdateUiForConsumableSafe(const ConsumableSafeData& data) const;

    Button infoButton = Find<Button>("infoButton");
    Object infoPanel = Find("infoPanel");
};

}  // namespace game

/*
 * Shows a safe's title, picture, color and price on a shelf, and opens the buying panel when
 * pressed. The details are set whenever the shelf is enabled, and the price also follows changes
 * of the global parameters.
 */
#include "game/core/art/color_manager.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/content/content_helper.h"
#include "game/core/parameters/global_parameters.h"
#include "game/shop/safes/safe_manager.h"
#include "game/shop/safes/safe_popups.h"

namespace game {

// A shelf of the store. It sells the safe that its `property string safe` names.
class BuySafeScript : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override {
        Self<Button>().OnClick(this, [this] { OpenBuyPanel(); });
        GlobalParameters::OnChanged.Add(this, [this] { UpdatePrice(); });
    }

    void OnEnabled() override {
        const Handle<SafeScript> safe = Safe();
        Self().Set("title", ContentHelper::GetContentTypeString(safe->contentType, 1));
        Self().Set("sprite", safe->Sprite());
        Self().Set("tone", ColorManager::FindColorOfContentType(safe->contentType));
        UpdatePrice();
    }

    void UpdatePrice() const {
        const std::optional<int> price = Safe()->PriceOf(1);
        // A safe without a price for a single one shows a dash.
        Self().Set("price", price ? fmt::format("<sprite=11>{}", *price) : "-");
    }

    void OpenBuyPanel() const {
        AudioController::PlaySound(Sound::DefaultClick);
        // The panel is opened with the batch size, although the shelf shows the price of one.
        CreatePanel::BuySafes(Safe(), SafeScript::BATCH);
    }

    // Looked up by name under the manager's object on every call, so the manager must exist before
    // the shelf is enabled.
    Handle<SafeScript> Safe() const {
        const Object shop = SafeManager::instance->Self();
        return shop.Find(Property<std::string>("safe")).RequireComponent<SafeScript>();
    }
};

REGISTER_COMPONENT(BuySafeScript);

}  // namespace game

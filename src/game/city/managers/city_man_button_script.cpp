/*
 * Ties a button in the bar to the city post on the same element: the post holds the manager and
 * the cash, and the button redraws whenever the post reports a change. Taps are counted over a
 * short window to tell a single from a double one.
 */
#include "game/city/camera/camera_script.h"
#include "game/city/managers/city_man_screen_script.h"
#include "game/city/managers/city_script.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/text/kmb_helper.h"
#include "game/goons/model/goon_script.h"

namespace game {

// A post in the managers' bar. One tap chooses its manager, two go to its city, and a tap on its
// caption banks its cash.
class CityManButtonScript : public Component {
public:
    using Component::Component;

private:
    static constexpr float MOUSE_TIMER_LIMIT = 0.25f;
    static constexpr int CASH_PARTICLES = 20;

    void OnCreated() override;
    void OnEnabled() override { SetButton(); }
    void SetButton() const;
    Task<> OnClick();
    void GetMoney() const;

    Handle<CityScript> city;
    int mouseClicks = 0;
    const Button cityCaption = Find<Button>("cityCaption");
};

void CityManButtonScript::OnCreated() {
    city = Self().RequireComponent<CityScript>();
    // CityManScript looks up the saved data by this id, so it must be set before that data is
    // loaded.
    city->workplaceId = Property<int>("workplaceId");
    city->onChanged.Add(this, [this] { SetButton(); });
    Self<Button>().OnClick(this, [this] { OnClick(); });
    cityCaption.OnClick(this, [this] { GetMoney(); });
}

void CityManButtonScript::SetButton() const {
    Self().Set("manager", city->assignedGoon ? city->assignedGoon->sprite : "");
    Self().Set("progress", city->Progress());
    // With no manager the caption is hidden, and with it the way to bank cash.
    cityCaption.SetActive(bool(city->assignedGoon));
    cityCaption.SetText(KMBHelper::Create(city->CashWithBonus(), false));
}

Task<> CityManButtonScript::OnClick() {
    // Only the first tap starts the wait. Later ones raise the count and leave the decision to it.
    if (++mouseClicks > 1) {
        co_return;
    }
    co_await Seconds(MOUSE_TIMER_LIMIT);
    // Reads and clears the count in one step, so the next tap opens a new window. Two taps within
    // 0.25 seconds leave 2 here and move the camera.
    if (std::exchange(mouseClicks, 0) > 1) {
        CameraScript::instance->SetCurrentActiveCity(city->CityIndex());
    } else {
        CityManScreenScript::instance->LoadCityManScreen(city);
    }
}

void CityManButtonScript::GetMoney() const {
    if (city->CashWithBonus() > 0) {
        city->Bank();
        Self().Call("puff", {CASH_PARTICLES});
        AudioController::PlaySound(Sound::CollectCashAllBuildings);
    }
}

REGISTER_COMPONENT(CityManButtonScript);

}  // namespace game

/*
 * Checks the form in stages and writes its values to the profile as they pass. An edit judges only
 * the length of the name; a press trims both fields, applies the full name rules, then asks
 * RealtimeSaveManager about the promo code and last about the name. Only a free name raises
 * OnPlayClicked. The checking flag keeps edits from enabling the button while those answers are
 * awaited.
 */
#include "game/tutorial/name_form/play_button.h"

#include "engine/text/text_tools.h"
#include "game/cloud/gateway/realtime_save_manager.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/progression/profile/username_rules.h"

namespace game {
namespace {

constexpr const char* PRESET_COUNTRY = "GB";

std::string TrimField(const InputField& field) {
    field.SetText(Trimmed(field.GetText()));
    return field.GetText();
}

}  // namespace

void PlayButton::OnStart() {
    // Set before the lookup is started, so the dropdown has a country in the meantime.
    dropdown->SetCountry(PRESET_COUNTRY);
    dropdown->GetCountryCodeFromIPAddress();
    for (const InputField& field : {usernameText, promoCodeText}) {
        field.OnEdited(this, [this](const std::string&) { SetInteractable(); });
    }
    playButton.OnClick(this, [this] { OnClick(); });
    SetInteractable();
}

void PlayButton::SetInteractable() {
    // The text is trimmed only for judging and not written back, so a space typed between two
    // words is not taken away.
    const bool fits =
        FaultOfUsername(Trimmed(usernameText.GetText())) != UsernameFault::WrongLength;
    playButton.SetInteractable(fits && !checking);
    ShowNotice(fits ? Object() : wrongLengthText);
}

Task<> PlayButton::OnClick() {
    AudioController::PlaySound(Sound::DefaultClick);
    // Disabled before the first wait, so a second tap cannot start the checks twice. After a
    // faulty name or a rejected code it stays disabled until an edit calls SetInteractable.
    playButton.SetInteractable(false);
    const std::string name = TrimField(usernameText);
    const std::string code = TrimField(promoCodeText);
    // The profile's form judges a new name by the same rules.
    if (const UsernameFault fault = FaultOfUsername(name); fault != UsernameFault::None) {
        ShowNotice(fault == UsernameFault::WrongLength ? wrongLengthText : wrongCharactersText);
        co_return;
    }

    checking = true;
    if (code.empty() || co_await AcceptPromoCode(code)) {
        co_await AcceptName(name);
        playButton.SetInteractable(true);
    }
    checking = false;
}

// A code that cannot be checked is dropped rather than keeping the player out.
Task<bool> PlayButton::AcceptPromoCode(std::string code) {
    const Task<bool> exists = RealtimeSaveManager::PromoCodeExists(code);
    co_await exists.Settled();
    if (exists.Failed()) {
        co_return true;
    }
    if (exists.Result()) {
        PlayerProfileManager::instance->SetPromoCode(code);
    } else {
        ShowNotice(invalidCodeText);
    }
    co_return exists.Result();
}

Task<> PlayButton::AcceptName(std::string name) {
    const Task<std::string> holder = RealtimeSaveManager::ReadUsernameHolder(name);
    co_await holder.Settled();
    // Unlike a promo code, a name that cannot be checked is refused. OnClick then enables the
    // button, so the same name can be tried again.
    if (holder.Failed() || !holder.Result().empty()) {
        ShowNotice(holder.Failed() ? notCheckedText : takenText);
        co_return;
    }
    auto& profile = *PlayerProfileManager::instance;
    profile.SetUsername(name);
    profile.SetCountry(dropdown->Country());
    OnPlayClicked.Raise();
}

void PlayButton::ShowNotice(const Object& notice) const {
    for (const Object& each :
         {takenText, wrongLengthText, wrongCharactersText, notCheckedText, invalidCodeText}) {
        each.SetActive(each == notice);
    }
}

REGISTER_COMPONENT(PlayButton);

}  // namespace game

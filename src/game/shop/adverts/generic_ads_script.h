#pragma once

#include <cstdint>
#include <string>

#include "game/prelude.h"

namespace game {

// A button that pays for watching an advert (WatchAdButton.qml). It steers its own text and whether
// it can be pressed: loading, ready, or counting down to the next advert.
class GenericAdsScript : public Component {
public:
    using Component::Component;

    // Starts over, for when something that the condition reads has changed.
    void Refresh();

protected:
    virtual void Reward() = 0;
    virtual bool CheckConditionOfShowing() const { return true; }
    virtual bool ButtonInteractable() const { return true; }
    virtual std::string WatchAnAdButtonText() const;

    // For buttons that can be used again and again.
    void StartCooldown();
    bool CooldownHasPassed() const;

    void OnCreated() override;
    void OnEnabled() override { Refresh(); }

private:
    Task<> GetReady();
    void GiveReward();
    std::int64_t CooldownLeft() const;

    Button watchAdButton = Self<Button>();
    int multiClickCooldown = Property<int>("multiClickCooldown");  // Milliseconds.
    std::int64_t timestampOfLastWatchedAd = 0;
    Task<> gettingReady;
};

}  // namespace game

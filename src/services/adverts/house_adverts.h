#pragma once

#include <optional>

#include "engine/base/lifetime.h"
#include "services/adverts/advert_service.h"

namespace services {

class DeviceFiles;
class Screens;

// Stands in for an advertising network with adverts of our own, which are always at hand.
class HouseAdverts final : public AdvertService, public engine::Lifetime {
public:
    // `presetConsent` is "granted", "declined" or "ask".
    HouseAdverts(Screens& screens, DeviceFiles& files, std::string_view presetConsent);

    engine::Task<> Initialize() override;
    engine::Task<std::shared_ptr<RewardedAdvert>> LoadRewarded(std::string unitId) override;
    void CloseShowing() override;

    engine::Task<> ShowConsentFormIfRequired() override;
    engine::Task<> ShowConsentForm() override;
    bool HasConsent() const override { return consent.value_or(false); }

private:
    class Advert;

    engine::Task<> Play(engine::LifeToken owner, AdvertHandlers handlers);
    engine::Task<> AskConsent();

    Screens& screens;
    DeviceFiles& files;
    std::optional<bool> consent;
    engine::Task<> asking;
    engine::Task<> playing;
};

}  // namespace services

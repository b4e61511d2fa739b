#pragma once

#include "game/fights/side_hustles/goon_side_hustle.h"
#include "game/prelude.h"

namespace game {

class GoonSideHustlesSelectGoonView;

// The screen of the side hustles, which shows one at a time. Closing it drops the goons that were
// picked for a hustle that has not started.
class GoonSideHustlesView : public Component {
public:
    static inline Handle<GoonSideHustlesView> instance;

    using Component::Component;

    // For the hustle in view. A goon that has a job, or finds no free slot, is refused.
    bool AssignGoon(const GoonScript& goon);
    void RemoveGoon(const GoonScript& goon);

private:
    void OnCreated() override;
    void OnEnabled() override { UpdateUI(); }
    void OnFrame() override { UpdateSlider(); }
    void OnDisabled() override;

    void SetupButtonListeners();
    void SetSelectedRarity(int rarity);
    GoonSideHustle& Hustle() const;
    std::vector<Handle<GoonScript>> Candidates() const;

    void OpenAssignGoonsPanel();
    void AutoEquipGoons();
    void StartHustle();
    void FinishHustle();
    void ClaimReward();

    void UpdateUI();
    void UpdateSlots(const Object& holder) const;
    void UpdateRows();
    void UpdateSlider() const;

    int currentlySelectedRarity = 0;
    std::vector<Handle<GoonScript>> listedGoons;  // Their order stays while the list is open.
    std::vector<Handle<GoonSideHustlesSelectGoonView>> selectGoonViews;

    std::vector<Button> rarityButtons = FindAll<Button>("rarityButton");
    Object squares = Find("squares");
    Text timerText = Find<Text>("timerText");
    Slider timerSlider = Find<Slider>("timerSlider");
    Object assignGoonsPanel = Find("assignGoonsPanel");
    ScrollView goonRows = Find<ScrollView>("goonRows");
    Object noGoonsIndicator = Find("noGoonsPanel");
};

}  // namespace game

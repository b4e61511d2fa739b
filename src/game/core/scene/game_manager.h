#pragma once

#include "game/prelude.h"

namespace game {

// The root of the main scene. It finishes setting the player up after the load, and switches
// between the city and a fight.
class GameManager : public Component {
public:
    static inline Handle<GameManager> instance;

    using Component::Component;

    // Called by the load, once every manager has its data.
    void Init();

    // To the fight when `mainScene` is false; else back to the screen that the flags ask for.
    void SwitchToMainScene(bool mainScene, bool initializing, bool goToCity, bool goToClubFights);

    const Object& SafeArea() const { return safeArea; }

    Event<> OnCityAfterFight;

    // Set before a revenge fight, so that leaving it opens the inbox again.
    bool retaliating = false;

    const Object mainCanvas = Find("Canvas");

private:
    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;
    void ReturnFromFight(bool goToCity, bool goToClubFights);

    void InitNewPlayer();
    Task<> ChooseUserId();
    void StartTimeAway();

    Object map = Find("Map");
    Object safeArea = mainCanvas.Find("SafeArea");
};

}  // namespace game

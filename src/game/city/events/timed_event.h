#pragma once

#include <string>

#include "game/cloud/records/notifications.h"
#include "game/cloud/records/random_event_save_data.h"
#include "game/shell/popups/pop_up_panel_script.h"

namespace game {

class Building;
class GoonScript;

// A city event that lasts for a while. It is stored under its id, so it outlasts a restart.
class IRandomEventWithID : public Lifetime {
public:
    // Where, to whom and when it happened.
    struct Origin {
        Handle<Building> building;
        Handle<GoonScript> goon;
        std::int64_t timestamp = 0;
        std::string id;
    };

    IRandomEventWithID(Origin origin, int seconds);

    // A new event is entered. A restored one is resumed, and then ended if its time ran out while
    // the game was closed; neither of those shows a popup.
    void Enter();
    void Resume();
    void ExitIfOverdue();

    void Execute();  // Once a second.
    void Exit();     // Only the first call counts.
    // For a button that may outlive the event.
    Action ExitAction();

    bool HasEnded() const { return ended; }
    float Progress() const;
    std::string TimerText() const;  // What is left.

    const Handle<Building> owner;
    const Handle<GoonScript> goon;

protected:
    virtual void Apply() = 0;
    virtual void Undo() = 0;
    virtual void OnTick() {}
    virtual void OnResumed() {}

    virtual Task<PopUp> OpenEnterPanel() = 0;
    virtual void OpenExitPanel() const = 0;
    virtual HustleNotification EnterNews() const = 0;
    virtual HustleNotification ExitNews() const = 0;

    Task<> ActivatePanel();
    int SecondsOverdue() const { return std::max(timer - duration, 0); }

private:
    void End(bool unattended);

    const std::string id;
    const std::int64_t createdAtTimestamp;
    const int duration;
    int timer = 0;
    bool ended = false;
    PopUp enterPanel;
};

}  // namespace game

/*
 * Carries a timed event from its start or restoration to its single end. Subclasses supply the
 * effect, the popups and the news, while this base counts seconds and fixes the order of steps.
 * Running out, an early exit and an overdue restoration all meet in End, which undoes the effect,
 * deletes the record and saves the news.
 */
#include "game/city/events/timed_event.h"

#include "game/city/events/event_rules.h"
#include "game/cloud/gateway/collection_saves.h"
#include "game/cloud/gateway/notification_saves.h"
#include "game/core/clock/time_manager.h"

namespace game {

IRandomEventWithID::IRandomEventWithID(Origin origin, int seconds)
    : owner(origin.building),
      goon(origin.goon),
      id(std::move(origin.id)),
      createdAtTimestamp(origin.timestamp),
      duration(seconds) {}

void IRandomEventWithID::Enter() {
    Apply();
    // Not awaited, so the news is saved without waiting for the popup.
    ActivatePanel();
    RealtimeSaveManager::SaveHustleNotification(EnterNews());
}

void IRandomEventWithID::Resume() {
    const std::int64_t elapsed = TimeManager::instance->CurrentTimestamp() - createdAtTimestamp;
    // Whole seconds, rounded down: 2900 milliseconds count as 2.
    timer = ToInt(static_cast<double>(elapsed / TimeManager::MILLISECONDS_IN_A_SECOND));
    OnResumed();
    // An overdue event is not applied again, yet End still calls Undo, so each Undo must cope with
    // an Apply that did not run in this session.
    if (timer < duration) {
        Apply();
    }
}

void IRandomEventWithID::ExitIfOverdue() {
    if (timer >= duration) {
        End(true);
    }
}

void IRandomEventWithID::Execute() {
    if (ended) {
        return;
    }
    ++timer;
    if (enterPanel && enterPanel->timer) {
        enterPanel->timer.Set(TimerText());
    }
    OnTick();
    if (timer >= duration) {
        Exit();
    }
}

void IRandomEventWithID::Exit() {
    End(false);
}

void IRandomEventWithID::End(bool unattended) {
    // Set before Undo, so that an Exit reached from within Undo does nothing.
    if (std::exchange(ended, true)) {
        return;
    }
    Undo();
    RealtimeSaveManager::DeleteRandomEvent(id);
    if (enterPanel) {
        enterPanel->Close();
    }

    HustleNotification news = ExitNews();
    if (unattended) {
        // Dates the news to when the time ran out, not to when the game was reopened.
        news.timestamp = createdAtTimestamp + duration * TimeManager::MILLISECONDS_IN_A_SECOND;
    } else {
        OpenExitPanel();
    }
    RealtimeSaveManager::SaveHustleNotification(news);
}

Task<> IRandomEventWithID::ActivatePanel() {
    enterPanel = co_await OpenEnterPanel();
    // The event can end while the popup is still opening. End then has no panel to close, so it is
    // closed here.
    if (ended) {
        enterPanel->Close();
    }
}

Action IRandomEventWithID::ExitAction() {
    return [event = Handle(this)] {
        // The button may be pressed after the event has been destroyed.
        if (event) {
            event->Exit();
        }
    };
}

float IRandomEventWithID::Progress() const {
    return static_cast<float>(timer) / static_cast<float>(duration);
}

std::string IRandomEventWithID::TimerText() const {
    return EventRules::TimerText(duration - timer);
}

}  // namespace game

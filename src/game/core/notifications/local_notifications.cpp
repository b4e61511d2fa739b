/*
 * Queues device notifications through one gate, Schedule, which checks the player's setting before
 * handing a text and delay to the notification service. Ids keep the notifications apart: 0 is the
 * shared daily freebie, 1 to 3 are the come-back reminders, and side hustles start at 5.
 */
#include "game/core/notifications/local_notifications.h"

#include <chrono>

#include "engine/platform/preferences.h"
#include "game/cloud/offline/offline_rules.h"
#include "game/core/text/strings.h"
#include "services/services.h"

namespace game::LocalNotifications {
namespace {

using namespace std::chrono_literals;

constexpr int DAILY_FREEBIE_ID = 0;
// The rarity is added to this, so rarities 0 to 3 take ids 5 to 8, clear of the reminders' ids.
constexpr int FIRST_SIDE_HUSTLE_ID = 5;

struct Reminder {
    int id;
    std::string_view setting;
    Strings::Entry title;
    Strings::Entry body;
    std::chrono::seconds delay;
};

constexpr Reminder REMINDERS[] = {
    {1, "CashMaxed", Strings::OfflineCashGenerationIsFull, Strings::CashLimitReached,
     std::chrono::seconds(static_cast<int>(OfflineRules::TIME_LIMIT))},
    {2, "WeAreReadyToFight", Strings::WeAreReadyToFight, Strings::BossPvpChargeIsFullNow, 450min},
    {3, "WeNeedYouBack", Strings::WeNeedYouBack, Strings::BossKeepAnEyeOnUs, 10h},
};

void Schedule(int id, std::string_view setting, std::string title, std::string body,
              std::chrono::milliseconds delay) {
    // A setting that was never stored reads as 1, so a notification is on until it is switched
    // off.
    if (engine::Preferences::GetInt(setting, 1) == 1) {
        services::Notifications().Schedule(id, std::move(title), std::move(body), delay);
    }
}

}  // namespace

void RescheduleReminders() {
    for (const auto& [id, setting, title, body, delay] : REMINDERS) {
        // Cancelled outside the setting's check, so that a reminder since switched off also loses
        // the one still pending.
        services::Notifications().Cancel(id);
        Schedule(id, setting, title(), body(), delay);
    }
}

void ScheduleDailyDiamonds() {
    Schedule(DAILY_FREEBIE_ID, "FreeSafe", "Collect your FREE daily diamonds!",
             "Your free daily diamonds are ready", 24h);
}

void ScheduleDailySafe() {
    Schedule(DAILY_FREEBIE_ID, "FreeSafe", "Collect your FREE daily safe!",
             "Your free daily safe is ready", 24h);
}

void ScheduleSideHustle(int rarity, std::int64_t durationInMilliseconds) {
    Schedule(FIRST_SIDE_HUSTLE_ID + rarity, "SideHustle", "Side hustle finished!",
             "Your goons are back. Collect your rewards!",
             std::chrono::milliseconds(durationInMilliseconds));
}

void CancelSideHustle(int rarity) {
    services::Notifications().Cancel(FIRST_SIDE_HUSTLE_ID + rarity);
}

}  // namespace game::LocalNotifications

/*
 * Fills one inbox row from an entry and acts on its buttons. SetNotification keeps the entry and
 * shows just the controls that suit its kind. The click handlers later read that kept entry
 * unchecked, so they rely on those controls being hidden or disabled for other kinds.
 */
#include "game/progression/inbox/notification_holder.h"

#include "game/clubs/views/club_menus_opener_script.h"
#include "game/clubs/views/country_tag.h"
#include "game/core/clock/time_manager.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/fights/hub/fight_button_script.h"
#include "game/progression/inbox/in_game_notifications_manager.h"
#include "game/progression/inbox/reviews.h"

namespace game {

void NotificationHolder::OnCreated() {
    Self<Button>().OnClick(this, [this] { OnClick(); });
    reviewButton.OnClick(this, [this] { OnClick(); });
    retaliateButton.OnClick(this, [this] { Retaliate(); });
    openInviteButton.OnClick(this, [this] { OpenClub(); });
}

void NotificationHolder::SetNotification(const Notification& shown) {
    // A copy, since the list's own entries shift as others are added or dropped.
    notification = shown;
    Self().Set("type", shown->type);
    Self().Set("polarity", shown->polarity);
    Self().Set("spriteIndex", shown.SpriteIndex());
    titleText.SetPlain(shown->name);
    timeText.Set(TimeManager::TimestampToAgoString(shown->timestamp));

    const FightNotification* attack = shown.Fight();
    const bool lost = attack && attack->polarity == NotificationPolarity::Negative;
    // Testing lost first also guards the null attack. A lost fight shows the button, or the text
    // once avenged; a win or a draw shows neither.
    retaliateButton.SetActive(lost && !attack->retaliated);
    retaliateText.SetActive(lost && attack->retaliated);
    country.SetActive(attack != nullptr);
    if (attack) {
        ShowCountry(country, attack->opponentCountry);
    }

    const bool invited = shown.Is(ClubNotificationType::Invited);
    const bool reviewable = invited || shown.Is(ClubNotificationType::Requested);
    openInviteButton.SetActive(invited);
    reviewButton.SetActive(reviewable);
    // OnClick takes whatever is no request for an invite, so the row must not react for other
    // entries.
    Self<Button>().SetInteractable(reviewable);
}

void NotificationHolder::OnClick() const {
    if (notification.Is(ClubNotificationType::Requested)) {
        CreatePanel::ReviewRequest(*notification.Club());
    } else {
        CreatePanel::ReviewInvite(notification.Club()->clubId);
    }
}

void NotificationHolder::Retaliate() const {
    AnalyticsManager::SendGoogleAnalytics("retaliateClicked");
    FightButtonScript::Retaliate(*notification.Fight());
}

void NotificationHolder::OpenClub() const {
    ClubMenusOpenerScript::instance->OpenClub(notification.Club()->clubId);
    InGameNotificationsManager::instance->SetActive(false);
}

REGISTER_COMPONENT(NotificationHolder);

}  // namespace game

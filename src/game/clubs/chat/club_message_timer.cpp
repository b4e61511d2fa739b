/*
 * Limits messages by a fixed window that opens with the first message and closes 60 seconds later.
 * Nothing resets the count when it closes; Counter simply reads as 0 from windowEnd on, and the
 * next CountMessage starts a new window.
 */
#include "game/clubs/chat/club_message_timer.h"

#include <fmt/core.h>

#include "engine/math/numbers.h"

namespace game {
namespace {

constexpr double WINDOW_SECONDS = 60;

}  // namespace

int ClubMessageTimer::ClubMaxMessagesPerMinute(ClubMemberRole role) {
    switch (role) {
        case ClubMemberRole::Leader:
            return 10;
        case ClubMemberRole::CoLeader:
            return 7;
        case ClubMemberRole::Officer:
            return 5;
        default:
            return 3;
    }
}

void ClubMessageTimer::CountMessage(double now) {
    messageCounter = Counter(now) + 1;
    // Later messages do not move the end. With sends at 100, 130 and 159 the window still ends at
    // 160, where the count is 0 again.
    if (messageCounter == 1) {
        windowEnd = now + WINDOW_SECONDS;
    }
}

bool ClubMessageTimer::CanSend(int maxMessagesPerMinute, double now) const {
    return Counter(now) < maxMessagesPerMinute;
}

std::string ClubMessageTimer::ButtonText(int maxMessagesPerMinute, double now) const {
    if (CanSend(maxMessagesPerMinute, now)) {
        return fmt::format("SEND {}/{}", maxMessagesPerMinute - Counter(now), maxMessagesPerMinute);
    }
    // With a limit above 0, getting here means that the window is still open, so the remaining
    // time is positive.
    return fmt::format("<size=36>COOLDOWN {} SECONDS</size>",
                       engine::ToFixedText(windowEnd - now, 0));
}

}  // namespace game

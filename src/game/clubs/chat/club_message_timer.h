#pragma once

#include <string>

#include "game/cloud/records/club_records.h"

namespace game {

// Counts the messages sent to one room in the minute that the first of them starts. Times are
// seconds of real time.
class ClubMessageTimer {
public:
    static constexpr int GLOBAL_MAX_MESSAGES_PER_MINUTE = 1;
    static int ClubMaxMessagesPerMinute(ClubMemberRole role);

    void CountMessage(double now);
    bool CanSend(int maxMessagesPerMinute, double now) const;

    // "SEND 2/3", or the cooldown.
    std::string ButtonText(int maxMessagesPerMinute, double now) const;

private:
    int Counter(double now) const { return now < windowEnd ? messageCounter : 0; }

    double windowEnd = 0;
    int messageCounter = 0;
};

}  // namespace game

#pragma once

#include <string>

#include "game/cloud/records/purchase_records.h"

namespace game {

// A letter in the player's mailbox.
struct Mail : MailLoad {
    bool IsPlayerMail() const { return !playerId.empty(); }
    bool HasInfo() const { return !info.empty(); }
    bool IsSmall() const { return contents.empty(); }

    std::string id;  // Its key in the mailbox.
};

}  // namespace game

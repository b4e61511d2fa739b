/*
 * Checks a name's length first and its characters second, so a name with both faults is reported
 * as WrongLength.
 */
#include "game/progression/profile/username_rules.h"

#include "engine/text/text_tools.h"
#include "game/cloud/gateway/database_path.h"
#include "game/core/profile/player_profile_manager.h"

namespace game {

UsernameFault FaultOfUsername(std::string_view name) {
    const int length = CharacterCount(name);
    // Both limits are allowed lengths themselves.
    if (length < PlayerProfileManager::MIN_USERNAME_LENGTH ||
        length > PlayerProfileManager::MAX_USERNAME_LENGTH) {
        return UsernameFault::WrongLength;
    }
    return IsValidKey(name) ? UsernameFault::None : UsernameFault::WrongCharacters;
}

}  // namespace game

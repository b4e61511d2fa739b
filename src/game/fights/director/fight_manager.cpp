#include "game/fights/director/fight_manager.h"

namespace game {

REGISTER_COMPONENT(FightManager);

}  // namespace game

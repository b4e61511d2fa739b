#include "game/fights/screen/fight_ui_manager.h"

namespace game {

REGISTER_COMPONENT(FightUIManager);

}  // namespace game

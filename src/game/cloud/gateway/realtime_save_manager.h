#pragma once

// The game's one gateway to the realtime database. Whoever owns a value saves it through here the
// moment it changes: `RealtimeSaveManager::SaveCash(cash)`. Nobody waits for a save; those that
// return a task may be awaited. docs/cloud.md shows where everything is stored.

#include "game/cloud/gateway/account.h"
#include "game/cloud/gateway/club_saves.h"
#include "game/cloud/gateway/collection_saves.h"
#include "game/cloud/gateway/notification_saves.h"
#include "game/cloud/gateway/paths.h"
#include "game/cloud/gateway/player_saves.h"
#include "game/cloud/gateway/primitives.h"
#include "game/cloud/gateway/profile_saves.h"
#include "game/cloud/gateway/progress_saves.h"
#include "game/cloud/gateway/reads.h"
#include "game/cloud/gateway/shop_saves.h"

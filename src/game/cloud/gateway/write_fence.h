#pragma once

#include "game/cloud/gateway/database_path.h"

// Keeps the running game from writing where what it holds in memory is not the truth: before the
// saved game has been read, after a reset has removed it, and once another device has taken the
// town. A fenced write is dropped, and whoever awaits it learns that it was not stored.
namespace game::WriteFence {

void Raise(const DatabasePath& node);
void Lower(const DatabasePath& node);
// Over every path, for a device that has lost its town: it sends nothing more.
void RaiseEverywhere();
void LowerAll();

bool Blocks(const DatabasePath& path);

}  // namespace game::WriteFence

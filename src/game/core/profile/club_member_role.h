#pragma once

namespace game {

// Stored by number, highest rank first.
enum class ClubMemberRole { Leader, CoLeader, Officer, Member };

}  // namespace game

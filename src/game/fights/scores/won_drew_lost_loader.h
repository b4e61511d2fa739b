#pragma once

#include "game/cloud/gateway/database_path.h"
#include "game/cloud/records/fight_score.h"
#include "game/prelude.h"

namespace game {

// Sits on a label (WonDrewLost.qml) and shows a head-to-head record from the player's side, as
// won/lost/drew. The label stays hidden while there is no record.
class WonDrewLostLoader : public Component {
public:
    using Component::Component;

    // A made-up opponent has no id, and so no record.
    void LoadData(const std::string& opponentFirebaseId);
    void LoadData(std::int64_t playerClubId, std::int64_t opponentClubId);

private:
    void Clear();
    Task<> Load(DatabasePath scores, FightScoreKey pair);

    Task<> loading;
};

}  // namespace game

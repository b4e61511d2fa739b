#pragma once

#include "game/cloud/records/record_json.h"

namespace game {

// Stored by number. A club's value is also the ClubFightResult of its win.
enum class NodeOwner { Neutral, Club1, Club2 };

// A stand as it is stored. Club 2 has whatever share is left.
struct ClubFightNodeSerializable {
    int club1Possession = 0;
    int neutralPossession = 0;
    NodeOwner nodeOwner = NodeOwner::Neutral;
};

void MapFields(FieldMapper& map, ClubFightNodeSerializable& stand);

// One stand of the stadium, as the members of one of the two clubs see it.
class ClubFightNode {
public:
    static constexpr int MAX_POSSESSION = 100;
    static constexpr int POSSESSION_TO_CAPTURE = 60;

    ClubFightNode(ClubFightNodeSerializable stored, NodeOwner yourSide);

    const ClubFightNodeSerializable& Stored() const { return stored; }
    int Club2Possession() const;
    int YourPossession() const;
    int OpponentPossession() const;
    bool FullyYours() const { return YourPossession() == MAX_POSSESSION; }
    bool IsYours() const { return stored.nodeOwner == yourSide; }
    bool IsOpponents() const;

    // Takes from the neutral share first and then from the opponent's, and captures the stand if
    // that is enough. An owner keeps a stand until the other club captures it.
    void IncreasePossession(int amount);

private:
    ClubFightNodeSerializable stored;
    NodeOwner yourSide;
};

}  // namespace game

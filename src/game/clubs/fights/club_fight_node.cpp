/*
 * Works out both clubs' shares of a stand from the two numbers that are stored, club 1's and the
 * neutral one, and moves them when a member wins.
 */
#include "game/clubs/fights/club_fight_node.h"

#include <algorithm>

namespace game {

void MapFields(FieldMapper& map, ClubFightNodeSerializable& stand) {
    map("club1Possession", stand.club1Possession);
    map("neutralPossession", stand.neutralPossession);
    map("nodeOwner", stand.nodeOwner);
}

// Any member of either club can store any number.
ClubFightNode::ClubFightNode(ClubFightNodeSerializable stand, NodeOwner yourSide)
    : stored{std::clamp(stand.club1Possession, 0, MAX_POSSESSION),
             std::clamp(stand.neutralPossession, 0, MAX_POSSESSION), stand.nodeOwner},
      yourSide(yourSide) {}

int ClubFightNode::Club2Possession() const {
    return MAX_POSSESSION - stored.club1Possession - stored.neutralPossession;
}

int ClubFightNode::YourPossession() const {
    return yourSide == NodeOwner::Club1 ? stored.club1Possession : Club2Possession();
}

int ClubFightNode::OpponentPossession() const {
    return yourSide == NodeOwner::Club1 ? Club2Possession() : stored.club1Possession;
}

bool ClubFightNode::IsOpponents() const {
    // Not the opposite of IsYours, as a neutral stand belongs to neither club.
    return stored.nodeOwner == (yourSide == NodeOwner::Club1 ? NodeOwner::Club2 : NodeOwner::Club1);
}

void ClubFightNode::IncreasePossession(int amount) {
    const int fromNeutral = std::min(amount, stored.neutralPossession);
    // Say club 2 wins 20 while club 1 has 50 and neutral 10: 10 come from neutral and 10 from club
    // 1, which leaves them 0 and 40, so club 2 holds 60 and captures the stand. The lower bound of
    // 0 matters when the stored shares add up to more than 100, as 80 and 50 would put club 2 at
    // -30.
    const int fromOpponent = std::clamp(OpponentPossession(), 0, amount - fromNeutral);
    stored.neutralPossession -= fromNeutral;
    stored.club1Possession +=
        yourSide == NodeOwner::Club1 ? fromNeutral + fromOpponent : -fromOpponent;
    if (YourPossession() >= POSSESSION_TO_CAPTURE) {
        stored.nodeOwner = yourSide;
    }
}

}  // namespace game

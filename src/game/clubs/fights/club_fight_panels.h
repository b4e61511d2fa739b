#pragma once

#include "game/prelude.h"

// What the club-fight screen opens over the stadium. Each draws the controller's fight.
namespace game {

class ClubFightContributionListMemberView;
struct ClubFirebasePart;

// Puts the emblem and the name of a club on a part that has a "clubEmblem" and a "clubNameText".
void ShowClubOn(const Object& side, const ClubFirebasePart& club);

// The stand that was tapped, and the way to attack it.
class ClubFightSelectedStandView : public Component {
public:
    using Component::Component;

    void Enable(int tappedPlace);
    // Also selects the stand for the next fight, if it can be reached.
    void UpdateUI() const;

private:
    int place = 0;

    Text standNameText = Find<Text>("standNameText");
    Object yourSide = Find("yourSide");
    Object theirSide = Find("theirSide");
    Object owner = Find("owner");
    Text possessionText = Find<Text>("possessionText");
    Object searchButton = Find("searchOpponentsButton");
    Object disconnectedIndicator = Find("disconnectedIndicator");
    Object fullyYoursIndicator = Find("fullyYoursIndicator");
};

// The choice of three opponents.
class ClubFightMatchmakingView : public Component {
public:
    using Component::Component;

    // Spends a charge, and gives it back if there turns out to be nobody to fight.
    Task<> Search();

private:
    Object cards = Find("cards");
    Object searching = Find("searching");
};

// The members of the player's club, by what they have won in this fight.
class ClubFightContributionListView : public Component {
public:
    using Component::Component;

    void Open();

private:
    ScrollView list = Find<ScrollView>("members");
    std::vector<Handle<ClubFightContributionListMemberView>> rows;
};

// The two clubs side by side.
class ClubFightsBracketSubmenuView : public Component {
public:
    using Component::Component;

    void UpdateUI() const;

private:
    Object yourSide = Find("yourSide");
    Object theirSide = Find("theirSide");
};

}  // namespace game

#pragma once

#include "game/clubs/views/club_script.h"

namespace game {

// The page of the player's own club. It holds that club for the whole game, shown or not: whenever
// the player's club id is set, the load included, it drops the former club and reads the new one.
class YourClub : public ClubScript {
public:
    static inline Handle<YourClub> instance;

    using ClubScript::ClubScript;

    // Reads the record and then the members. Until it has, the record holds only the id.
    Task<> LoadClub();
    void UpdateUI() override;

    // The database has no such club, or it has been disbanded.
    bool IsGone() const { return gone; }

    // The record has been read.
    Event<> OnClubLoaded;

private:
    void OnCreated() override;
    void OnEnabled() override;

    void FollowClubId();
    void FollowRole();
    void Reload();

    Task<> loading;
    bool gone = false;
    ClubMemberRole shownRole = ClubMemberRole::Member;

    Button editButton = Find<Button>("editButton");
    Button inviteButton = Find<Button>("inviteButton");
    Object loadingScreen = Find("loadingScreen");
};

}  // namespace game

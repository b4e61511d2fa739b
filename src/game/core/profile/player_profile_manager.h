#pragma once

#include <span>

#include "game/cloud/records/user.h"
#include "game/prelude.h"

namespace game {

// Owns the player's public profile and what follows from its mission level. Every setter saves.
class PlayerProfileManager : public Component {
public:
    static constexpr int MIN_USERNAME_LENGTH = 3;
    static constexpr int MAX_USERNAME_LENGTH = 20;

    static inline Handle<PlayerProfileManager> instance;

    using Component::Component;

    // For the load: nothing is saved.
    void LoadUser(User loaded);
    // A level that the rules cannot have reached from the mission level, which the user must be
    // loaded with first, gives way to the one they reach: the map may not hold it.
    void LoadLogicalMissionLevel(int level);
    void LoadPlayerClubJoinRequests(const services::Snapshot& snapshot);

    // Who the player is.
    const User& ThisUser() const { return user; }
    const std::string& FirebaseId() const { return user.firebaseId; }
    std::int64_t UserId() const { return user.userId; }
    void SetUserId(std::int64_t userId);
    const std::string& Username() const { return user.username; }
    void SetUsername(std::string username);
    void SetUsername(std::string username, std::string oldUsername);
    int PlayerIcon() const { return user.playerIcon; }
    void SetPlayerIcon(int icon);
    const std::string& Country() const { return user.country; }
    void SetCountry(std::string country);
    bool HasPromoCode() const { return !user.promoCode.empty(); }
    const std::string& PromoCode() const { return user.promoCode; }
    void SetPromoCode(std::string code);
    bool BoughtAnIapBefore() const { return boughtAnIapBefore; }
    void SetBoughtAnIapBefore();

    // The sprite of anybody's `playerIcon`; the first picture for an index that has none.
    static const std::string& GetPlayerIcon(int icon);

    // How far they have come.
    int PlayerMissionLevel() const { return user.missionLevel; }
    void SetPlayerMissionLevel(int level);
    int PlayerMissionSublevel() const { return user.missionSublevel; }
    void SetPlayerMissionSublevel(int sublevel);
    int LogicalPlayerMissionLevel() const { return logicalPlayerMissionLevel; }
    void SetLogicalPlayerMissionLevel(int level);
    int MissionTotalCount() const { return user.missionTotalCount; }
    void SetMissionTotalCount(int count);
    int CurrentCounty() const;

    // What that unlocks.
    bool TutorialFinished() const { return user.missionLevel > 2; }
    bool DailyMissionsUnlocked() const { return user.missionLevel > 4; }
    bool PVPUnlocked() const { return user.missionLevel > 5; }
    bool CityManagersUnlocked() const { return user.missionLevel > 6; }
    bool ClubAreUnlocked() const { return user.missionLevel > 7; }
    bool PlayingRealPVP() const { return user.missionLevel > 8; }
    bool MechanicUnlocked() const { return user.missionLevel > 8; }
    bool AllFeatureTutorialsFinished() const { return user.missionLevel > 9; }
    bool RandomEventsUnlocked() const { return user.missionLevel > 9; }

    // Fighting.
    float PlayerMMR() const { return user.MMR; }
    void SetPlayerMMR(float mmr);
    float PlayerGoonPower() const { return user.goonPower; }
    void SetPlayerGoonPower(float power);
    void CalculateAndSetPlayerGoonPower();
    bool HasAttackTeam() const;
    bool HasDefenseTeam() const { return !user.defenseTeam.defenseTeam.empty(); }
    // Takes goon ids, up to the first 0, and does not save.
    void SetDefenseTeam(std::string teamName, std::span<const int> members);
    // Publishes the defense team again, after a defender's equipment has changed.
    void UpdateDefenseTeam();

    // Their club.
    bool IsInClub() const { return user.clubId != 0; }
    std::int64_t ClubId() const { return user.clubId; }
    void SetClubId(std::int64_t clubId);
    ClubMemberRole ClubRole() const { return user.clubRole; }
    void SetClubRole(ClubMemberRole role);
    // Puts the player in no club, unless they have moved on from `clubId` meanwhile.
    void LeaveClub(std::int64_t clubId);
    int TotalContribution() const { return user.totalContribution; }
    void SetTotalContribution(int points);
    const std::vector<PlayerClubJoinRequest>& PlayerClubJoinRequests();
    void AddPlayerClubJoinRequest(PlayerClubJoinRequest request);

    // The sprite of a role, or of the player's own, which is none outside a club.
    static std::string GetClubRankIcon(ClubMemberRole role);
    std::string GetClubRankIcon() const;

    Event<int> OnLevelledUp;
    Event<> OnMissionProgress;
    // The picture, the level or the club role has changed.
    Event<> OnAppearanceChanged;
    // Raised whenever the club id is set: also to 0, and again to the same id by the load.
    Event<> OnClubIdSet;
    // Raised with 1 whenever a club id other than 0 is set.
    static inline Event<int> OnClubJoined;

private:
    void OnDestroyed() override;
    void DropExpiredJoinRequests();

    User user;
    int logicalPlayerMissionLevel = 0;
    bool boughtAnIapBefore = false;
    PlayerClubJoinRequestList playerClubJoinRequestList;
};

}  // namespace game

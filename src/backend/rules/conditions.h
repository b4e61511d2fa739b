#pragma once

#include "backend/rules/access.h"

// The conditions that the table in rules.cpp is written in. All are asked of signed-in players
// only.
namespace backend::conditions {

// Players (player_conditions.cpp)
bool Owner(const Access& access);
bool NamedPlayer(const Access& access);
bool RatingQuery(const Access& access);
bool OwnerAddingNoMail(const Access& access);
bool OwnerRemoving(const Access& access);
bool OwnerEditingProfile(const Access& access);
bool OwnerOrWinner(const Access& access);
bool NotificationSenderOrOwner(const Access& access);
bool EitherPlayer(const Access& access);
bool EitherPlayerAddingOne(const Access& access);
bool ClaimIfFree(const Access& access);
bool ClaimIfFreeOrRelease(const Access& access);
bool OwnerTakingTown(const Access& access);

// Clubs (club_conditions.cpp)
bool ClubMember(const Access& access);
bool FounderLeaderOrRating(const Access& access);
bool NameClaimByLeader(const Access& access);
bool MembershipChange(const Access& access);
bool OwnerOrManagerSettingClub(const Access& access);
bool OwnerOrManagerSettingRole(const Access& access);
bool ApplicantOrReviewer(const Access& access);
bool ChatReader(const Access& access);
bool ChatSender(const Access& access);
bool GiftBuyer(const Access& access);
bool Fighter(const Access& access);
bool FighterSettingNumber(const Access& access);
bool FighterContributing(const Access& access);
bool EitherClub(const Access& access);
bool EitherClubAddingOne(const Access& access);

// Shared by the two files
enum class NotificationType { Hustle, Club, Fight };
enum class ClubNotificationType { Invited = 3, Requested = 4, MissionFinished = 7 };

bool AddsOne(const Access& access);
// The two sides of a key such as "abc-vs-def"; empty if it is no such key.
std::vector<std::string> SidesOf(const std::string& key);

}  // namespace backend::conditions

#pragma once

#include "game/cloud/records/club_records.h"
#include "game/prelude.h"

namespace game {

class SetIndexAsUV;

// Which clubs the directory searches: those of the player's country, or all.
enum class Location { Local, Global };

// Shows one club's record and keeps its member list. A template has only the parts that it wants.
class ClubScript : public Component {
public:
    static constexpr int MAX_MEMBERS = 50;

    explicit ClubScript(Object object);

    static std::string GetAvailabilityString(ClubAvailability availability);
    static std::string GetLocalityString(Location location);
    static std::string GetRoleString(ClubMemberRole role);

    // A view that is on screen also reads the members of a club that is new to it.
    void SetClubFirebasePart(ClubFirebasePart club);
    // Yields whether the read succeeded; a failed one leaves the list as it was.
    Task<bool> LoadClubMembers();
    virtual void UpdateUI();

    ClubFirebasePart clubFirebasePart;
    std::vector<ClubMember> members;

    // With whether the read succeeded.
    Event<bool> OnMembersLoaded;

protected:
    void OnEnabled() override;

    // Takes the record and draws it, without any read.
    void Hold(ClubFirebasePart club);
    void DrawRecord(const std::string& rating);

private:
    void SetAvailabilityText() const;
    void UpdateMembersText();

    Handle<SetIndexAsUV> setIndexAsUV;
    Text clubNameText = Self().TryFind<Text>("clubNameText");
    Text clubIdText = Self().TryFind<Text>("clubIdText");
    Text minMMRText = Self().TryFind<Text>("minMMRText");
    Text availabilityText = Self().TryFind<Text>("availabilityText");
    Text clubRatingText = Self().TryFind<Text>("clubRatingText");
    Text membersText = Self().TryFind<Text>("membersText");
    Text clubMessageText = Self().TryFind<Text>("clubMessageText");
    Object clubCountry = Self().TryFind("clubCountry");
    Object copyToClipboardId = Self().TryFind("copyToClipboardId");
    Object wonDrewLost = Self().TryFind("wonDrewLost");
};

}  // namespace game

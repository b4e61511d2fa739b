#pragma once

#include "game/cloud/records/club_records.h"
#include "game/prelude.h"

namespace game {

// The button on another club's page that joins the club or asks to.
class JoinClubButtonScript : public Component {
public:
    using Component::Component;

    // Makes the player a member in their own profile. The caller writes the member entry in the
    // same frame.
    static void JoinTheClub(std::int64_t clubId, ClubMemberRole role);
    // Enters the player in the club's list as a member, and in their profile. One that the club
    // refuses leaves them outside it again, in the game that is up by then: no reload on the way
    // stops it.
    static Task<> BecomeMember(std::int64_t clubId);

    void SetClub(ClubFirebasePart shown);

private:
    void OnCreated() override;

    void UpdateUI() const;
    bool Invited(std::int64_t clubId) const;

    Task<> OnClick();
    Task<> Apply(std::int64_t clubId);
    void Request(std::int64_t clubId);

    ClubFirebasePart club;
    Task<> applying;
};

}  // namespace game

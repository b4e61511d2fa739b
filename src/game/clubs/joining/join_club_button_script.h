#pragma once

#include "game/cloud/records/club_records.h"
#include "game/prelude.h"

namespace game {

// The button on another club's page that joins the club or asks to.
class JoinClubButtonScript : public Component {
public:
    using Component::Component;

    // Makes the player a member in their own profile. The caller writes the member entry, first.
    static void JoinTheClub(std::int64_t clubId, ClubMemberRole role);

    // Lists the player in the club as a member and then, in the game that is up by then, makes
    // them one in their own profile. No reload on the way stops it. Yields whether the profile was
    // reached, which it is not when another player has signed in meanwhile.
    static Task<bool> BecomeMember(std::int64_t clubId);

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

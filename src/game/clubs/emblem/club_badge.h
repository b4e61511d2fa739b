#pragma once

#include "game/cloud/records/club_records.h"
#include "game/prelude.h"

namespace game {

// A player's club beside their name: its emblem and its name, once the club has been read. Until
// then, and for a player in no club or in one that can't be read, the badge is hidden and the sign
// of no club shows, where there is one.
class ClubBadge : public Lifetime {
public:
    // `badge` holds the emblem, or is it. `fault`, unless empty, titles the report of a club that
    // is not there.
    ClubBadge(Object badge, Text name, Object noClub, std::string fault);

    // Forgets the club shown, or being read, and reads this one.
    void Show(std::int64_t clubId);
    // As it was read; no club until then.
    const ClubFirebasePart& Club() const { return club; }

private:
    Task<> Read(std::int64_t clubId);
    void Draw(bool inAClub) const;

    const Object badge;
    const Text name;
    const Object noClub;
    const std::string fault;
    ClubFirebasePart club;
    Task<> read;
};

}  // namespace game

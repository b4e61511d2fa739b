#pragma once

#include "game/cloud/records/club_records.h"
#include "game/prelude.h"

namespace game {

// The rating that a player needs to join, between two arrows.
class ChooseRatingScript : public Component {
public:
    using Component::Component;

    float Rating() const { return rating; }
    void SetRating(float chosen);

private:
    void OnCreated() override;

    const float ratingStep = Property<float>("ratingStep");
    float rating = 0;

    Text ratingText = Find<Text>("ratingText");
};

// A button (AvailabilityButton.qml) that goes round the ways in which a club can be joined.
class ChooseAvailabilityScript : public Component {
public:
    using Component::Component;

    ClubAvailability Availability() const { return clubAvailability; }
    void SetClubAvailability(ClubAvailability chosen);

    // Only when the player changes it.
    Event<> OnChosen;

private:
    void OnCreated() override;
    void OnEnabled() override;

    ClubAvailability clubAvailability = ClubAvailability::OpenToAll;
};

}  // namespace game

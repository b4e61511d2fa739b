/*
 * Holds the two choosers of a club's rating and availability. A tap asks ClubForm for the next
 * value and passes it to the setter, which stores and draws it; forms call the same setters to
 * fill them in.
 */
#include "game/clubs/editing/choosers.h"

#include "game/clubs/editing/club_form_rules.h"
#include "game/clubs/views/club_script.h"

namespace game {

REGISTER_COMPONENT(ChooseRatingScript);
REGISTER_COMPONENT(ChooseAvailabilityScript);

void ChooseRatingScript::OnCreated() {
    Find<Button>("leftButton").OnClick(this, [this] {
        SetRating(ClubForm::StepRating(rating, -ratingStep));
    });
    Find<Button>("rightButton").OnClick(this, [this] {
        SetRating(ClubForm::StepRating(rating, ratingStep));
    });
}

void ChooseRatingScript::SetRating(float chosen) {
    // Taken as given: the limits are applied by StepRating, so they hold for the arrows alone.
    rating = chosen;
    ratingText.Set("<sprite=8>" + ToText(rating));
}

void ChooseAvailabilityScript::OnCreated() {
    Self<Button>().OnClick(this, [this] {
        SetClubAvailability(ClubForm::NextAvailability(clubAvailability));
        // Raised after the new value is stored, since a listener such as the club directory reads
        // Availability() in its handler.
        OnChosen.Raise();
    });
}

void ChooseAvailabilityScript::OnEnabled() {
    SetClubAvailability(clubAvailability);
}

void ChooseAvailabilityScript::SetClubAvailability(ClubAvailability chosen) {
    clubAvailability = chosen;
    Self().Set("availability", chosen);
    Self<Button>().SetText(ClubScript::GetAvailabilityString(chosen));
}

}  // namespace game

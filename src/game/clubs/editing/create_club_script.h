#pragma once

#include "game/cloud/records/club_records.h"
#include "game/prelude.h"

namespace game {

class ChooseAvailabilityScript;
class ChooseRatingScript;
class SetIndexAsUV;

// The form that founds a club or edits the player's own, for diamonds that are checked again once
// the line has answered. Either is paid for as its record is sent, and given back should the record
// be refused, also once the form has gone.
class CreateClubScript : public Component {
public:
    explicit CreateClubScript(Object object);

    // What was typed for a new club is still there the next time.
    void OpenCreateClubMenu();
    void EditClub();

private:
    void OnCreated() override;

    void Show(bool edit);
    void Fill(const ClubFirebasePart& club);
    void ShowEmblemPage(bool shown) const;
    void SetName(const std::string& name) const;
    void UpdateRotatingBackground() const;
    // `club` with what the form says in place of its own.
    ClubFirebasePart Filled(ClubFirebasePart club) const;

    Task<> Confirm();
    Task<> CreateClub(ClubFirebasePart newClub);
    Task<> ConfirmEdit();
    Task<bool> CheckName(std::string clubName, std::string analyticsEvent);
    Task<std::int64_t> DrawClubId();
    bool CanPay() const;
    // Tells the player when the diamonds no longer pay for it.
    bool StillAffordable() const;
    // Each yields the record's write.
    Task<> Found(const ClubFirebasePart& club) const;
    Task<> PayForEdit(const ClubFirebasePart& club) const;

    const double price = Property<double>("price");
    bool editing = false;
    Task<> saving;

    Handle<SetIndexAsUV> setIndexAsUV;
    Handle<SetIndexAsUV> formEmblem;  // Mirrors the one above.
    Handle<ChooseRatingScript> chooseRatingScript;
    Handle<ChooseAvailabilityScript> chooseAvailabilityScript;
    Object formPage = Find("formPage");
    Object emblemPage = Find("emblemPage");
    InputField clubNameText = Find<InputField>("clubNameField");
    InputField emblemNameText = Find<InputField>("emblemNameField");
    InputField clubMessageText = Find<InputField>("clubMessageField");
};

}  // namespace game

#include "game/clubs/editing/create_club_script.h"

#include "engine/base/scope_exit.h"
#include "engine/text/text_tools.h"
#include "game/cloud/gateway/primitives.h"
#include "game/cloud/gateway/realtime_save_manager.h"
#include "game/clubs/editing/choosers.h"
#include "game/clubs/editing/club_form_rules.h"
#include "game/clubs/emblem/emblem_rules.h"
#include "game/clubs/emblem/set_index_as_uv.h"
#include "game/clubs/joining/join_club_button_script.h"
#include "game/clubs/views/club_menus_opener_script.h"
#include "game/clubs/views/club_popups.h"
#include "game/clubs/views/your_club.h"
#include "game/core/clock/time_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/core/wallet/money_manager.h"
#include "game/core/wallet/refund.h"
#include "game/shell/popups/create_panel.h"
#include "game/shell/popups/shortage_popups.h"

namespace game {

REGISTER_COMPONENT(CreateClubScript);

namespace {

using namespace RealtimeSaveManager;

constexpr int ID_ATTEMPTS = 10;
constexpr int IDS_PER_MILLISECOND = 100;

ClubFirebasePart BlankClub() {
    return {.clubEmblemIndexes = Emblem::Randomize(Random::Shared())};
}

void TakeName(const ClubFirebasePart& club) {
    SaveOtherPlayerValue(takenClubNamesPath, std::to_string(club.clubId), "clubName",
                         ClubForm::NameKey(club.clubName));
}

// For a record that was paid for in the frame that sent it. One that is refused gives the diamonds
// back, and a founder their place outside the club, also when the form has gone meanwhile. Yields
// whether the record stood.
Task<bool> GiveBackIfClubRefused(Task<> record, std::int64_t clubId, double price, bool founding) {
    return GiveBackIfRefused(std::move(record), [clubId, price, founding](MoneyManager& wallet) {
        wallet.AddDiamonds(price);
        // The founder of a club whose record was refused is in no club.
        if (founding) {
            PlayerProfileManager::instance->LeaveClub(clubId);
        }
        CreatePanel::ClubActionFailed();
    });
}

}  // namespace

CreateClubScript::CreateClubScript(Object object)
    : Component(std::move(object)),
      setIndexAsUV(FindComponent<SetIndexAsUV>("editedEmblem/clubEmblem")),
      formEmblem(FindComponent<SetIndexAsUV>("formPage/clubEmblem")),
      chooseRatingScript(FindComponent<ChooseRatingScript>("ratingChooser")),
      chooseAvailabilityScript(FindComponent<ChooseAvailabilityScript>("availabilityButton")) {}

void CreateClubScript::OnCreated() {
    setIndexAsUV->OnEmblemChanged.Add(this, [this] {
        formEmblem->UpdateUI(setIndexAsUV->ClubEmblem());
        UpdateRotatingBackground();
    });
    for (const InputField& field : {clubNameText, emblemNameText}) {
        field.OnEdited(this, [this](const std::string& name) { SetName(name); });
    }
    Find<Button>("emblemButton").OnClick(this, [this] { ShowEmblemPage(true); });
    for (const char* button : {"emblemDoneButton", "emblemPage/closeButton"}) {
        Find<Button>(button).OnClick(this, [this] { ShowEmblemPage(false); });
    }
    Find<Button>("formPage/closeButton").OnClick(this, [] {
        ClubMenusOpenerScript::instance->OpenMenus();
    });
    Find<Button>("confirmClubButton").OnClick(this, [this] {
        if (saving.IsDone()) {
            saving = Confirm();
        }
    });
}

void CreateClubScript::OpenCreateClubMenu() {
    if (editing || setIndexAsUV->ClubEmblem() == ClubEmblemIndexes()) {
        Fill(BlankClub());
    }
    Show(false);
}

void CreateClubScript::EditClub() {
    Fill(YourClub::instance->clubFirebasePart);
    Show(true);
}

void CreateClubScript::Show(bool edit) {
    editing = edit;
    Self().Set("editing", edit);
    ShowEmblemPage(false);
}

void CreateClubScript::Fill(const ClubFirebasePart& club) {
    SetName(club.clubName);
    clubMessageText.SetText(club.clubMessage);
    chooseRatingScript->SetRating(club.minMMR);
    chooseAvailabilityScript->SetClubAvailability(club.clubAvailability);
    setIndexAsUV->UpdateUI(club.clubEmblemIndexes);
}

void CreateClubScript::ShowEmblemPage(bool shown) const {
    formPage.SetActive(!shown);
    emblemPage.SetActive(shown);
}

void CreateClubScript::SetName(const std::string& name) const {
    for (const InputField& field : {clubNameText, emblemNameText}) {
        // Setting the field that is being typed in would move its cursor.
        if (field.GetText() != name) {
            field.SetText(name);
        }
    }
    setIndexAsUV->SetName(name);
    formEmblem->SetName(name);
}

void CreateClubScript::UpdateRotatingBackground() const {
    Self().Set("tone", Emblem::PaletteColor(setIndexAsUV->ClubEmblem().secondaryColorIdx));
}

ClubFirebasePart CreateClubScript::Filled(ClubFirebasePart club) const {
    club.clubName = Trimmed(clubNameText.GetText());
    club.clubMessage = clubMessageText.GetText();
    club.minMMR = chooseRatingScript->Rating();
    club.clubAvailability = chooseAvailabilityScript->Availability();
    club.clubEmblemIndexes = setIndexAsUV->ClubEmblem();
    return club;
}

Task<> CreateClubScript::Confirm() {
    const ClubFirebasePart form = Filled({});
    if (!CanPay()) {
        CreatePanel::NoDiamonds();
        co_return;
    }
    if (form.clubName.empty()) {
        CreatePanel::OnlyInfoPopup(InfoPopupType::NoClubName);
        co_return;
    }
    const Task<> save = editing ? ConfirmEdit() : CreateClub(form);
    Self().Set("saving", true);
    co_await save.Settled();
    Self().Set("saving", false);
    if (save.Failed()) {
        CreatePanel::ClubActionFailed();
    }
}

Task<> CreateClubScript::CreateClub(ClubFirebasePart newClub) {
    if (!co_await CheckName(newClub.clubName, "clubCreated")) {
        co_return;
    }
    newClub.clubId = co_await DrawClubId();
    newClub.countryCode = PlayerProfileManager::instance->Country();
    if (!StillAffordable()) {
        co_return;
    }
    if (co_await GiveBackIfClubRefused(Found(newClub), newClub.clubId, price, true)) {
        ClubMenusOpenerScript::instance->OpenMenus();
        Fill(BlankClub());
    }
}

Task<> CreateClubScript::ConfirmEdit() {
    if (PlayerProfileManager::instance->ClubRole() != ClubMemberRole::Leader) {
        throw Error("only its leader can edit a club");
    }
    const ClubFirebasePart stored = YourClub::instance->clubFirebasePart;
    const ClubFirebasePart newClub = Filled(stored);
    if (newClub == stored) {
        CreatePanel::CustomInfoPopup("NICE TRY, BOSS", "YOU DIDN'T CHANGE ANYTHING");
        co_return;
    }
    if (newClub.clubName != stored.clubName) {
        if (!co_await CheckName(newClub.clubName, "clubEdited")) {
            co_return;
        }
    }
    if (!StillAffordable()) {
        co_return;
    }
    if (co_await GiveBackIfClubRefused(PayForEdit(newClub), newClub.clubId, price, false)) {
        ClubMenusOpenerScript::instance->OpenMenus();
    }
}

// Tells the player when the name is taken.
Task<bool> CreateClubScript::CheckName(std::string clubName, std::string analyticsEvent) {
    const auto holder = co_await (takenClubNamesPath / ClubForm::NameKey(clubName)).Read();
    AnalyticsManager::SendGoogleAnalytics(analyticsEvent, {{"clubName", clubName}});
    if (holder.Exists()) {
        CreatePanel::OnlyInfoPopup(InfoPopupType::TakenClubName);
    }
    co_return !holder.Exists();
}

Task<std::int64_t> CreateClubScript::DrawClubId() {
    const std::int64_t start = TimeManager::instance->StartTimestamp();
    for (int attempt = 0; attempt < ID_ATTEMPTS; ++attempt) {
        const std::int64_t id =
            start * IDS_PER_MILLISECOND + Random::Shared().Int(0, IDS_PER_MILLISECOND);
        const auto record = co_await (clubsPath / id).Read();
        if (!record.Exists()) {
            co_return id;
        }
    }
    co_return start;
}

bool CreateClubScript::CanPay() const {
    return MoneyManager::instance->Diamonds() >= price;
}

// The diamonds may have gone elsewhere while the line answered.
bool CreateClubScript::StillAffordable() const {
    if (!CanPay()) {
        CreatePanel::NoDiamonds();
    }
    return CanPay();
}

// Paid for, joined, sent and named in one frame, so that all is stored together or not at all,
// and nothing can spend the price again while the record is under way.
Task<> CreateClubScript::Found(const ClubFirebasePart& club) const {
    Task<> record;
    {
        // The exits run last made, first run: the diamonds are spent, then the founder joins, and
        // then the record and its name are sent, each however the news of those before it ends.
        const ScopeExit send([&record, &club] {
            record = SaveClub(club, club);
            TakeName(club);
        });
        const ScopeExit join([&club] {
            SaveClubMember(club.clubId, PLAYER_ID, ClubMemberRole::Leader);
            JoinClubButtonScript::JoinTheClub(club.clubId, ClubMemberRole::Leader);
        });
        MoneyManager::instance->AddDiamonds(-price);
    }
    return record;
}

// The same for an edit. The name is taken in the frame that renames the club, right after the
// record as when it is founded, since a club renamed and paid for in one frame and named in the
// next could be stopped in between, and the name would be free for a rival. An edit that is refused
// takes no name, as only the leader can take one.
Task<> CreateClubScript::PayForEdit(const ClubFirebasePart& club) const {
    Task<> saved;
    {
        const ScopeExit send([&saved, &club] {
            saved = SaveClubEdit(club);
            TakeName(club);
        });
        MoneyManager::instance->AddDiamonds(-price);
    }
    return saved;
}

}  // namespace game

#include "apps/drive/playthrough.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>

#include "apps/drive/failure.h"
#include "apps/drive/playthrough_reading.h"
#include "engine/text/text_tools.h"

namespace apps {

using namespace playthrough;

namespace {

using nlohmann::json;

// A visit ends when nothing has been bought, claimed, won or opened for this long, or when it has
// lasted long enough.
constexpr std::int64_t VISIT_PATIENCE_MS = 3 * 60 * SECOND_MS;
constexpr std::int64_t TUTORIAL_PATIENCE_MS = 180 * SECOND_MS;
constexpr std::int64_t LONGEST_VISIT_MS = 25 * 60 * SECOND_MS;
constexpr std::int64_t SHORTEST_ABSENCE_MS = 10 * 60 * SECOND_MS;
// The rest of the game is a way further on, so this long without a claim means stuck.
constexpr std::int64_t STUCK_AFTER_MS = 3 * DAY_MS;
constexpr std::size_t LINES_REPORTED = 60;

// A mission that could not be done is looked at again after this long.
constexpr std::int64_t MISSION_RETRY_MS = 60 * SECOND_MS;

// The tutorial is watched closely; after it, the game is looked at less often, and when there is
// nothing to do, less often still.
constexpr double TUTORIAL_FRAME_SECONDS = 0.1;
constexpr double FRAME_SECONDS = 0.25;
constexpr double IDLE_SECONDS = 2;
constexpr double IDLE_FRAME_SECONDS = 0.5;
constexpr std::int64_t SETTLING_PATIENCE_MS = 1000;
constexpr int TAPS_A_LOOK = 3;

// The way home is not tried again within this.
constexpr std::int64_t GO_HOME_PAUSE_MS = 10 * SECOND_MS;

// Levels bought on a building that a mission led to.
constexpr int PANEL_TAPS = 30;
constexpr float GOON_LIST_REACH = 700;
constexpr int GOON_LEVELS_A_VISIT = 30;
constexpr int STAFFINGS_A_VISIT = 6;
constexpr int LADDER_FIGHTS_A_VISIT = 20;
constexpr int RIVAL_FIGHTS_A_VISIT = 5;
constexpr float OPPONENT_ROW_REACH = 100;
constexpr int TORCH_COLLECTIONS_A_VISIT = 2;
constexpr int SAFE_OPENINGS_A_VISIT = 3;
// Long enough to fill a button that acts when it is full, such as a meld or a star.
constexpr double HOLD_SECONDS = 2;
constexpr int CLUB_STANDS = 11;
constexpr int LEAVING_STEPS = 40;

// What gets the player anywhere, as against looking round and collecting.
constexpr std::array GAINFUL = {
    "upgradeBuildingButton",        "buyBuildingButton", "missionPopUpButton", "startFightButton",
    "UI_PU_OpenSafe/confirmButton", "upgradeGoonButton", "freeButton"};

std::string WithoutClones(const std::string& path) {
    return "/" + engine::ReplaceAll(path, "(Clone)", "");
}

// What a city's number makes of it: every third ends a county, every fifteenth a country.
std::string MilestoneName(int city, int citiesACounty, int citiesACountry) {
    if (city % citiesACountry == 0) {
        return fmt::format("country {}", city / citiesACountry);
    }
    if (city % citiesACounty == 0) {
        return fmt::format("county {}", city / citiesACounty);
    }
    return fmt::format("city {}", city);
}

}  // namespace

const Playthrough::Sight* Playthrough::Screen::Find(std::string_view pathEnd, bool tappable) const {
    for (const Sight& sight : sights) {
        if (!sight.isCovered && sight.path.ends_with(pathEnd) &&
            (!tappable || (sight.isTappable && !sight.isDisabled))) {
            return &sight;
        }
    }
    return nullptr;
}

const Playthrough::Sight* Playthrough::Screen::FindText(std::string_view text,
                                                        std::string_view within) const {
    for (const Sight& sight : sights) {
        if (!sight.isCovered && sight.text.find(text) != std::string::npos &&
            sight.path.find(within) != std::string::npos) {
            return &sight;
        }
    }
    return nullptr;
}

std::vector<const Playthrough::Sight*> Playthrough::Screen::Under(std::string_view pathPart) const {
    std::vector<const Sight*> found;
    for (const Sight& sight : sights) {
        if (!sight.isCovered && sight.path.find(pathPart) != std::string::npos) {
            found.push_back(&sight);
        }
    }
    return found;
}

bool Playthrough::Screen::Has(std::string_view pathPart) const {
    return !Under(pathPart).empty();
}

Playthrough::Playthrough(Stage& stage, PlayLine playLine, std::string name, int visitsADay)
    : stage(stage), playLine(std::move(playLine)), name(std::move(name)), visitsADay(visitsADay) {}

void Playthrough::Play(Goal goal, double days) {
    startMs = lastProgressMs = stage.Now();
    startedAt = std::chrono::steady_clock::now();
    try {
        Do("start");
        while (true) {
            ++visit;
            triedThisVisit.clear();
            const std::int64_t arrived = stage.Now();
            Visit();
            if (HasReached(goal)) {
                break;
            }
            if (stage.Now() - lastProgressMs > STUCK_AFTER_MS) {
                Fail("no mission was claimed for {} days", STUCK_AFTER_MS / DAY_MS);
            }
            if (days > 0 && static_cast<double>(stage.Now() - startMs) > days * DAY_MS) {
                Fail("the goal was not reached in {} days", days);
            }
            const std::int64_t stayed = stage.Now() - arrived;
            const std::int64_t away = std::max(SHORTEST_ABSENCE_MS, DAY_MS / visitsADay - stayed);
            Do("pause");
            Do(fmt::format("away {}", away / SECOND_MS));
            Do("resume");
        }
    } catch (const std::exception& error) {
        Reach(fmt::format("stopped in city {}",
                          std::max(level, FIRST_CITY_LEVEL) - FIRST_CITY_LEVEL + 1));
        Fail("{}\nThat was visit {} of the playthrough, {:.1f} hours in. Its last lines:\n    {}",
             error.what(), visit, static_cast<double>(stage.Now() - startMs) / HOUR_MS,
             fmt::join(lastLines, "\n    "));
    }
}

std::string Playthrough::Holdings() const {
    double teamPower = 0;
    for (const std::string& goon : StrongestGoons()) {
        teamPower += goonPowers.at(goon);
    }
    return fmt::format("{} torches, {} diamonds, {} goons, the strongest five of power {:.0f}",
                       lastTorches, lastDiamonds, goonPowers.size(), teamPower);
}

double Playthrough::SecondsAVisit() const {
    const std::chrono::duration<double> played = std::chrono::steady_clock::now() - startedAt;
    return visit > 0 ? played.count() / visit : 0;
}

void Playthrough::Reach(const std::string& milestone) {
    milestones.push_back({milestone, static_cast<double>(stage.Now() - startMs) / HOUR_MS, visit});
}

// A visit lasts while it gets anywhere, collecting as the cash comes in.
void Playthrough::Visit() {
    const std::int64_t arrived = stage.Now();
    std::int64_t lastDeed = arrived;
    lastGainMs = arrived;
    while (true) {
        if (!stage.Current().IsRunning()) {
            Do("start");
        }
        const Screen screen = Look();
        NoteProgress(screen);
        if (TakeOneStep(screen)) {
            lastDeed = stage.Now();
            Wait(0.4);
        } else {
            Wait(tutorialDone ? IDLE_SECONDS : 1, tutorialDone ? IDLE_FRAME_SECONDS : 0);
        }
        if (!tutorialDone) {
            if (stage.Now() - lastDeed > TUTORIAL_PATIENCE_MS) {
                Fail("the tutorial shows nothing to follow");
            }
            continue;
        }
        if (stage.Now() - lastGainMs > VISIT_PATIENCE_MS ||
            stage.Now() - arrived > LONGEST_VISIT_MS) {
            Leave();
            return;
        }
    }
}

// On the way out the goons are sent on the side hustles that bring them back before the next
// visit, so that they are at hand for the fights and the businesses while the player is there.
void Playthrough::Leave() {
    isLeaving = true;
    for (int step = 0; step < LEAVING_STEPS; ++step) {
        const Screen screen = Look();
        if (!AnswerPopup(screen) && !RunSideHustles(screen) && !GoHome(screen)) {
            break;
        }
        Wait(0.4);
    }
    isLeaving = false;
}

// Buttons that have only just come into view take no taps yet, so a player lets them settle.
Playthrough::Screen Playthrough::Look() {
    Screen screen;
    stage.RunUntil(
        [&] {
            screen.sights.clear();
            bool settling = false;
            for (const json& sight : stage.Current().Ask({{"do", "describe"}, {"covers", true}})) {
                screen.sights.push_back({.path = WithoutClones(sight["path"]),
                                         .text = sight["text"],
                                         .x = sight["x"],
                                         .y = sight["y"],
                                         .isTappable = sight["tappable"],
                                         .isDisabled = sight["disabled"],
                                         .isCovered = sight["covered"],
                                         .isObject = sight["object"]});
                settling = settling || (sight["settling"] && !sight["covered"]);
            }
            return !settling;
        },
        SETTLING_PATIENCE_MS);
    return screen;
}

void Playthrough::Do(const std::string& line) {
    lastLines.push_back(fmt::format("{:.200}", line));
    if (lastLines.size() > LINES_REPORTED) {
        lastLines.pop_front();
    }
    playLine(line);
}

void Playthrough::Tap(const Sight& sight) {
    if (std::ranges::any_of(GAINFUL, [&](std::string_view button) {
            return sight.path.find(button) != std::string::npos;
        })) {
        lastGainMs = stage.Now();
    }
    Do(fmt::format("tap @{:.0f},{:.0f}  # {} {}", sight.x, sight.y, sight.path,
                   sight.text.empty() ? "" : '"' + sight.text.substr(0, 40) + '"'));
}

// A look of its own keeps what it finds for as long as the tap needs it.
bool Playthrough::TapOnNextLook(std::string_view pathEnd) {
    const Screen screen = Look();
    const Sight* sight = screen.Find(pathEnd);
    if (sight) {
        Tap(*sight);
    }
    return sight != nullptr;
}

// The buttons of costly steps fill while they are held, and act only when full.
void Playthrough::Hold(const Sight& sight) {
    lastGainMs = stage.Now();
    Do(fmt::format("hold @{:.0f},{:.0f} {}  # {}", sight.x, sight.y, HOLD_SECONDS, sight.path));
}

void Playthrough::Wait(double seconds, double frameSeconds) {
    if (frameSeconds <= 0) {
        frameSeconds = tutorialDone ? FRAME_SECONDS : TUTORIAL_FRAME_SECONDS;
    }
    Do(fmt::format("wait {} {}", seconds, frameSeconds));
}

// The next county is reached only through the stadium.
bool Playthrough::HasReached(Goal goal) const {
    if (goal == Goal::FirstCounty) {
        return level >= FIRST_CITY_LEVEL + CITIES_A_COUNTY;
    }
    return level >= FIRST_CITY_LEVEL + CITIES_A_COUNTRY && isInClub && hasFoughtForStand;
}

// The level is the number of the city, and the bar under it counts the claims in that city.
void Playthrough::NoteProgress(const Screen& screen) {
    const auto hours = [this] { return static_cast<double>(stage.Now() - startMs) / HOUR_MS; };
    std::string progress;
    for (const Sight& sight : screen.sights) {
        if (sight.path.ends_with("playerProfileButton/levelText")) {
            if (const auto shown = NumberAfter(sight.text, "LEVEL ")) {
                for (int reached = std::max(level, FIRST_CITY_LEVEL) + 1; reached <= *shown;
                     ++reached) {
                    CloseCityBook(reached - FIRST_CITY_LEVEL);
                    Reach(MilestoneName(reached - FIRST_CITY_LEVEL, CITIES_A_COUNTY,
                                        CITIES_A_COUNTRY));
                }
                level = std::max(level, *shown);
            }
            progress += sight.text;
        }
        if (sight.path.ends_with("missionLevelSlider")) {
            progress += " " + sight.text;
        }
    }
    // The missions by name, without how far along they are.
    std::string missions;
    std::string names;
    for (const Sight* sight : screen.Under("missionSlots/missionSlot")) {
        missions += sight->text.empty() ? "" : " | " + sight->text;
        names += sight->text.find('/') == std::string::npos ? sight->text : "";
    }
    if (const auto offer = ReadPanel(screen)) {
        cityBook[offer->building] = *offer;
    }
    NoteGoonPower(screen);
    if (const Sight* torches = screen.Find("MoneyManager/totalTorchesText", false)) {
        lastTorches = torches->text;
        lastDiamonds = ReadDiamonds(screen);
    }
    // While the game loads, the bar may show without the level.
    const bool hasClaimed = progress.find("LEVEL") != std::string::npos && progress != lastProgress;
    if (hasClaimed) {
        lastProgress = progress;
        lastProgressMs = stage.Now();
        isSavingForMission = false;
        for (const Sight* sight : screen.Under("missionSlots/missionSlot")) {
            if (sight->text.starts_with("Buy ") || sight->text.starts_with("Get ") ||
                sight->text.starts_with("Upgrade ")) {
                isSavingForMission = true;
            }
        }
    }
    if (hasClaimed || (!names.empty() && names != lastMissionNames)) {
        lastMissionNames = names.empty() ? lastMissionNames : names;
        Do(fmt::format("# {:.2f} h: {}{}", hours(), progress, missions));
    }
    if (!tutorialDone && level >= FIRST_CITY_LEVEL && screen.Find("missionSlot0") &&
        !screen.Has("TutorialHighlight") && !screen.Has("storyPopup") && !screen.Has("UI_PU_")) {
        tutorialDone = true;
        Reach("tutorial");
    }
}

bool Playthrough::TakeOneStep(const Screen& screen) {
    if (FollowTheGuide(screen) || FinishFight(screen) || AnswerPopup(screen)) {
        return true;
    }
    if (!tutorialDone) {
        return false;
    }
    return UseHighlight(screen) || ClaimMission(screen) || Collect(screen) ||
           ActWhereWeAre(screen) || StaffCityManagers(screen) || RunSideHustles(screen) ||
           PlayInClub(screen) || WorkOnMission(screen) || SpendCash(screen) || BuySafes(screen) ||
           MeldCards(screen) || TrainGoons(screen) || OutfitTeam(screen) || GoHome(screen);
}

// The loading screen, the tutorial's finger and speech, its swipes and the name form.
bool Playthrough::FollowTheGuide(const Screen& screen) {
    if (const Sight* done = screen.FindText("DONE!")) {
        Tap(*done);
        return true;
    }
    if (screen.FindText("Swipe up")) {
        Do("drag @540,1300 0 -600 0.15");
        return true;
    }
    if (screen.FindText("swipe down")) {
        Do("drag @540,700 0 600 0.15");
        return true;
    }
    if (const Sight* field = screen.Find("NameForm/usernameText")) {
        if (!screen.FindText(name, "usernameText")) {
            Do(fmt::format("type @{:.0f},{:.0f} {}", field->x, field->y, name));
            return true;
        }
        if (const Sight* play = screen.Find("NameForm/playButton")) {
            Tap(*play);
            return true;
        }
    }
    for (const char* guide : {"tutorialButton", "storyPopup", "mainButton"}) {
        if (const Sight* sight = screen.Find(guide)) {
            Tap(*sight);
            return true;
        }
    }
    return false;
}

// From the line-up to the city again. The tutorial's fights are watched, the rest skipped.
bool Playthrough::FinishFight(const Screen& screen) {
    // The line-up is the strongest goons whose screens were seen, then anyone on the bench, up to
    // five; a goon in it shows its place.
    if (screen.Find("startFightButton") && tutorialDone && !isLineUpPicked &&
        goonPowers.size() >= TEAM_SIZE) {
        isLineUpPicked = true;
        PickStrongest(screen);
        return true;
    }
    if (screen.Find("startFightButton")) {
        int inTeam = 0;
        const Sight* benched = nullptr;
        for (const Sight* goon : screen.Under("bottomUI/goonsTab/goon")) {
            const std::string_view rest = PathAfter(goon->path, "goonsTab/");
            if (rest.find('/') == std::string::npos) {
                // One that is away, such as on a side hustle, does not come when tapped.
                if (!screen.Has(goon->path + "/containsIconText") && goon->isTappable && !benched &&
                    !lineUpTried.contains(goon->path)) {
                    benched = goon;
                }
            } else if (rest.ends_with("/containsIconText")) {
                ++inTeam;
            }
        }
        if (benched && inTeam < TEAM_SIZE) {
            lineUpTried.insert(benched->path);
            Tap(*benched);
            return true;
        }
    }
    if (screen.Find("homeButton2") && !isFightEnded) {
        isFightEnded = true;
        isLineUpPicked = false;
        const bool won = screen.FindText("VICTORY", "endScreen") != nullptr;
        Do(won ? "# won" : "# lost");
        triedThisVisit["lost"] += won ? 0 : 1;
        if (isInClubFight && !hasFoughtForStand) {
            hasFoughtForStand = true;
            Reach(won ? "stand fight won" : "stand fight lost");
        }
        isInClubFight = false;
    }
    if (screen.Find("startFightButton")) {
        lineUpTried.clear();
        isFightEnded = false;
    }
    std::vector<const char*> steps = {"startFightButton", "homeButton2", "tapArea"};
    if (tutorialDone) {
        steps.push_back("skipButton");
    }
    for (const char* step : steps) {
        if (const Sight* sight = screen.Find(step)) {
            // Taps on the fight push its bar up, and a few come before the next look.
            const int taps = std::string_view(step) == "tapArea" && tutorialDone ? TAPS_A_LOOK : 1;
            for (int tap = 0; tap < taps; ++tap) {
                Tap(*sight);
            }
            return true;
        }
    }
    return false;
}

// A popup is taken up when it offers anything, and else closed. The mission's own is left to
// the missions.
bool Playthrough::AnswerPopup(const Screen& screen) {
    // An offer for real money is only ever turned down, and an advert that a stray tap started is
    // closed (never its own offer).
    for (const char* closer : {"MonetizationPopup/closeButton", "HouseAdvert/closeButton"}) {
        if (const Sight* close = screen.Find(closer)) {
            Tap(*close);
            return true;
        }
    }
    const Sight* close = nullptr;
    for (const Sight& sight : screen.sights) {
        if (sight.isCovered || !sight.isTappable || sight.isDisabled ||
            sight.path.find("/UI_PU_") == std::string::npos ||
            sight.path.find("UI_PU_M_Mission") != std::string::npos ||
            sight.path.find("UI_PU_BuySafes") != std::string::npos || IsShunned(sight.path)) {
            continue;
        }
        // A confirmation priced in diamonds, such as more of the takings while away, only while
        // they last: one too dear leads to the shop for diamonds.
        if ((sight.path.ends_with("confirmButton") && !CostsMoreDiamondsThanHeld(screen, sight) &&
             !LeadsToShop(screen, sight)) ||
            sight.path.ends_with("claimButton") || sight.text == "NEXT") {
            Tap(sight);
            return true;
        }
        if (sight.path.ends_with("closeButton") && !close) {
            close = &sight;
        }
    }
    if (close) {
        Tap(*close);
        return true;
    }
    return false;
}

// A claim, in the slot and then in its popup.
bool Playthrough::ClaimMission(const Screen& screen) {
    for (int slot = 0; slot < 3; ++slot) {
        const std::string path = fmt::format("missionSlot{}", slot);
        if (screen.FindText("CLAIM", path)) {
            if (const Sight* sight = screen.Find(path)) {
                Tap(*sight);
                Wait(0.5);
                const Screen popup = Look();
                if (const Sight* claim = popup.Find("missionPopUpButton")) {
                    Tap(*claim);
                }
                return true;
            }
        }
    }
    return false;
}

// "Take me there" on each open mission, a few times a visit for each stage of it.
bool Playthrough::WorkOnMission(const Screen& screen) {
    for (int slot = 0; slot < 3; ++slot) {
        const std::string path = fmt::format("missionSlot{}", slot);
        const Sight* sight = screen.Find(path);
        std::string mission = path;
        for (const Sight* text : screen.Under(path)) {
            mission += " " + text->text;
        }
        if (!sight || (missionTried.contains(mission) &&
                       stage.Now() - missionTried[mission] < MISSION_RETRY_MS)) {
            continue;
        }
        missionTried[mission] = stage.Now();
        Tap(*sight);
        Wait(0.5);
        const Screen popup = Look();
        if (const Sight* go = popup.Find("missionPopUpButton")) {
            Tap(*go);
            panelTaps = PANEL_TAPS;
        } else if (const Sight* close = popup.Find("UI_PU_M_Mission/closeButton")) {
            Tap(*close);
        }
        return true;
    }
    return false;
}

// The frame that a mission's "take me there" leaves, from button to button.
// A frame round the list of goons is met by choosing the first of them.
bool Playthrough::UseHighlight(const Screen& screen) {
    for (const Sight& sight : screen.sights) {
        if (sight.path.ends_with("ShaderHighlight")) {
            const Sight* goon = GoonToTrain(screen);
            Tap(goon && std::abs(goon->y - sight.y) < GOON_LIST_REACH ? *goon : sight);
            return true;
        }
    }
    return false;
}

// Whatever the screen that a mission led to asks for.
bool Playthrough::ActWhereWeAre(const Screen& screen) {
    return BuyOnPanel(screen) || StaffBusiness(screen) || TakeStadium(screen) ||
           ClimbLadder(screen) || FightRival(screen) || CollectTorches(screen) ||
           WorkOnGoon(screen) || OpenSafes(screen);
}

// A building's panel: its price, as long as it is affordable and the panel was asked for.
bool Playthrough::BuyOnPanel(const Screen& screen) {
    for (const char* button : {"SelectedBuildingPanel/buyBuildingButton",
                               "SelectedBuildingPanel/upgradeBuildingButton"}) {
        if (const Sight* sight = screen.Find(button); sight && panelTaps-- > 0) {
            Tap(*sight);
            return true;
        }
    }
    return false;
}

// A business with nobody running it earns only while somebody watches: the picker's first goon
// that is looking for work gets the job.
bool Playthrough::StaffBusiness(const Screen& screen) {
    if (screen.FindText("ASSIGN A GOON")) {
        for (const Sight& sight : screen.sights) {
            if (!sight.isCovered && sight.text == "ASSIGN" &&
                sight.path.find("swapGoonButton") == std::string::npos &&
                triedThisVisit["assign"]++ < STAFFINGS_A_VISIT) {
                Tap(sight);
                return true;
            }
        }
        if (const Sight* close = screen.Find("closeButton")) {
            Tap(*close);
            return true;
        }
    }
    if (const Sight* assign = screen.Find("SelectedBuildingPanel/swapGoonButton");
        assign && screen.FindText("ASSIGN", "swapGoonButton") &&
        triedThisVisit["assign"] < STAFFINGS_A_VISIT &&
        triedThisVisit["staff"]++ < STAFFINGS_A_VISIT) {
        Tap(*assign);
        return true;
    }
    return false;
}

// Rivals hold the stadium until they are beaten.
bool Playthrough::TakeStadium(const Screen& screen) {
    for (const Sight* marker : screen.Under("/indicators")) {
        if (marker->text == "FIGHT!" && triedThisVisit["stadium"]++ < TRIES_A_VISIT) {
            Tap(*marker);
            return true;
        }
    }
    return false;
}

// The next fight up the ladder; after a few defeats the team wants training first.
bool Playthrough::ClimbLadder(const Screen& screen) {
    const Sight* fight = screen.Find("pveFightButton");
    if (fight && screen.FindText("FIGHT!", "pveFightButton") &&
        triedThisVisit["lost"] < TRIES_A_VISIT && triedThisVisit["pve"]++ < LADDER_FIGHTS_A_VISIT) {
        Tap(*fight);
        return true;
    }
    return false;
}

// Rivals out on the streets: the one with the weakest goons, while the charges last.
bool Playthrough::FightRival(const Screen& screen) {
    if (!screen.Has("fightPanel/matchmakingMenu")) {
        return false;
    }
    const Sight* weakest = nullptr;
    double least = INFINITY;
    for (const Sight* power : screen.Under("opponents/OpponentRow/goonPowerText")) {
        for (const Sight* attack : screen.Under("opponents/OpponentRow/attackButton")) {
            const double amount = ReadAmount(power->text).value_or(INFINITY);
            if (attack->isTappable && !attack->isDisabled &&
                std::abs(attack->y - power->y) < OPPONENT_ROW_REACH && amount < least) {
                weakest = attack;
                least = amount;
            }
        }
    }
    if (weakest && triedThisVisit["lost"] < TRIES_A_VISIT &&
        triedThisVisit["rivals"]++ < RIVAL_FIGHTS_A_VISIT) {
        Tap(*weakest);
        return true;
    }
    return false;
}

bool Playthrough::CollectTorches(const Screen& screen) {
    if (const Sight* collect = screen.Find("earnTorchesButton");
        collect && triedThisVisit["torches"]++ < TORCH_COLLECTIONS_A_VISIT) {
        Tap(*collect);
        return true;
    }
    return false;
}

// A goon's screen: a star when it wants one and the cards are there, free gear in its empty
// slots, then its levels while the torches last.
bool Playthrough::WorkOnGoon(const Screen& screen) {
    if (const Sight* star = screen.Find("GoonScreen/starUpButton");
        star && HasCardsForStar(screen, "GoonScreen") && triedThisVisit["star"]++ < 1) {
        Hold(*star);
        return true;
    }
    if (const Sight* upgrade = screen.Find("upgradeGoonButton")) {
        if (const Sight* equip = FreeGearButton(screen);
            equip && triedThisVisit["equip " + ShownName(screen, "GoonScreen")]++ < 1) {
            Tap(*equip);
            return true;
        }
        if (triedThisVisit["goon levels"]++ < GOON_LEVELS_A_VISIT) {
            Tap(*upgrade);
            return true;
        }
    }
    if (const Sight* back = screen.Find("GoonScreen/backButton")) {
        Tap(*back);
        return true;
    }
    return false;
}

// The hideout: the free safe of the day, then any safe held.
bool Playthrough::OpenSafes(const Screen& screen) {
    if (const Sight* free = screen.Find("DailySafes/freeButton");
        free && screen.FindText("CLAIM", "freeButton")) {
        Tap(*free);
        return true;
    }
    for (const Sight* count : screen.Under("safesCategory/")) {
        if (count->path.ends_with("/count") && ReadAmount(count->text).value_or(0) > 0) {
            const std::string safe = count->path.substr(0, count->path.size() - 6);
            if (const Sight* sight = screen.Find(safe);
                sight && triedThisVisit[safe]++ < SAFE_OPENINGS_A_VISIT) {
                Tap(*sight);
                return true;
            }
        }
    }
    return false;
}

// Back to the city from any menu, or from a building's panel that covers the buttons.
bool Playthrough::GoHome(const Screen& screen) {
    if ((screen.Find("missionSlot0") && screen.Find("collectAllCashButton")) ||
        stage.Now() - lastHomeMs < GO_HOME_PAUSE_MS) {
        return false;
    }
    lastHomeMs = stage.Now();
    // A screen over the city, such as the goon picker, is closed first.
    for (const Sight& sight : screen.sights) {
        if (!sight.isCovered && sight.isTappable && !sight.isDisabled && !IsShunned(sight.path) &&
            (sight.path.ends_with("CloseButton") || sight.path.ends_with("closeButton") ||
             sight.path.ends_with("backButton"))) {
            Tap(sight);
            return true;
        }
    }
    if (const Sight* city = screen.Find("CityButton")) {
        Tap(*city);
        return true;
    }
    return false;
}

// Once a visit, when the clubs are open: into a club that takes anyone, then a fight for the stand
// nearest to the club's own side that is not wholly its own yet.
bool Playthrough::PlayInClub(const Screen& screen) {
    if (screen.Has("ClubsMenu/noClubMenus") || screen.Has("ClubsMenu/joinClubMenu")) {
        return JoinClub(screen);
    }
    if (screen.Has("ClubsMenu/clubMenus")) {
        if (!isInClub) {
            isInClub = true;
            Reach("club joined");
        }
        return FightForStand(screen);
    }
    if (const Sight* clubs = screen.Find("BottomBar/ClubsButton");
        clubs && screen.Find("missionSlot0") && triedThisVisit["clubs"]++ < 1) {
        Tap(*clubs);
        return true;
    }
    return false;
}

// The directory's clubs are tried in turn until one lets the player in.
bool Playthrough::JoinClub(const Screen& screen) {
    if (const Sight* join = screen.Find("joinClub/ResetScrollBarScript/joinButton");
        join && screen.FindText("JOIN", "joinButton") && triedThisVisit["join"]++ < TRIES_A_VISIT) {
        Tap(*join);
        return true;
    }
    if (screen.Has("ClubsMenu/joinClubMenu")) {
        return false;
    }
    int row = 0;
    for (const Sight& sight : screen.sights) {
        if (sight.path.ends_with("noClubMenus/grid/ClubRow") && sight.isTappable &&
            !sight.isCovered && triedThisVisit[fmt::format("club {}", row++)]++ < 1) {
            Tap(sight);
            return true;
        }
    }
    return false;
}

bool Playthrough::FightForStand(const Screen& screen) {
    // The opponent whose fight is worth least is the weakest.
    if (screen.Has("clubFightMatchmakingPanel/cards")) {
        const Sight* easiest = nullptr;
        for (const Sight* button : screen.Under("ClubFightMatchmakingPlayerView/clubFightButton")) {
            if (button->isTappable && !button->isDisabled) {
                easiest = button;
            }
        }
        if (easiest) {
            isInClubFight = true;
            Tap(*easiest);
            return true;
        }
        return false;
    }
    if (const Sight* search = screen.Find("selectedStandPanel/searchOpponentsButton")) {
        if (triedThisVisit["club fights"]++ < 1) {
            Tap(*search);
            return true;
        }
        return false;
    }
    if (screen.Has("ClubFightsMenu/selectedStandPanel")) {
        return false;
    }
    if (const Sight* fights = screen.Find("clubTabs/clubFightsButton");
        fights && !screen.Has("ClubFightsMenu/fightSubmenu") &&
        triedThisVisit["fights tab"]++ < 1) {
        Tap(*fights);
        return true;
    }
    if (triedThisVisit["club fights"] > 0) {
        return false;
    }
    // The club's own main stand is the last; one that it holds wholly shows "100 - 0".
    for (int stand = CLUB_STANDS - 1; stand >= 0; --stand) {
        const std::string path = fmt::format("stadium/stand{}", stand);
        const Sight* shown = screen.FindText(" - ", path);
        const Sight* button = screen.Find(path);
        if (shown && button && shown->path.ends_with(path) && !shown->text.starts_with("100 ") &&
            triedThisVisit[path]++ < 1) {
            Tap(*button);
            return true;
        }
    }
    return false;
}

}  // namespace apps

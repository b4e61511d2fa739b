#include "apps/drive/playthrough.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <regex>

#include "apps/drive/failure.h"
#include "engine/text/text_tools.h"

namespace apps {
namespace {

using nlohmann::json;

constexpr std::int64_t SECOND_MS = 1000;
constexpr std::int64_t HOUR_MS = 3600 * SECOND_MS;
constexpr std::int64_t DAY_MS = 24 * HOUR_MS;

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

// Taps that come to nothing this often are given up for the visit.
constexpr int TRIES_A_VISIT = 3;

// The tutorial is watched closely; after it, the game is looked at less often, and when there is
// nothing to do, less often still.
constexpr double TUTORIAL_FRAME_SECONDS = 0.1;
constexpr double FRAME_SECONDS = 0.25;
constexpr double IDLE_SECONDS = 2;
constexpr double IDLE_FRAME_SECONDS = 0.5;
constexpr int TAPS_A_LOOK = 3;

// Collect-all and the way home are not tried again within these.
constexpr std::int64_t COLLECT_ALL_PAUSE_MS = 20 * SECOND_MS;
constexpr std::int64_t GO_HOME_PAUSE_MS = 10 * SECOND_MS;

// Levels bought on a building that a mission led to.
constexpr int PANEL_TAPS = 30;
constexpr int TEAM_SIZE = 5;
// The bench of a fight's line-up is a row wider than the screen.
constexpr int BENCH_DRAGS = 6;
constexpr int BENCH_DRAG = 560;
// Goons or items paged through on their screens, and the levels bought for items.
constexpr int MOST_CARDS = 60;
// The screens of goons and items slide from one to the next, and take no tap while they do.
constexpr double PAGE_SECONDS = 1;
constexpr int ITEM_LEVELS_EACH = 10;
constexpr int ITEM_LEVELS_A_VISIT = 40;
constexpr float GOON_LIST_REACH = 700;
constexpr int GOON_LEVELS_A_VISIT = 30;
constexpr int STAFFINGS_A_VISIT = 6;
constexpr int LADDER_FIGHTS_A_VISIT = 20;
constexpr int RIVAL_FIGHTS_A_VISIT = 5;
constexpr float OPPONENT_ROW_REACH = 100;
constexpr int TORCH_COLLECTIONS_A_VISIT = 2;
constexpr int SAFE_OPENINGS_A_VISIT = 3;
// Five cards of a rarity make one of the next.
constexpr int CARDS_PER_MELD = 5;
constexpr int RARITIES = 4;
constexpr int MELDS_A_VISIT = 6;
// Long enough to fill a button that acts when it is full, such as a meld or a star.
constexpr double HOLD_SECONDS = 2;
// Ten bronze safes, the least that diamonds buy ten of.
constexpr double CHEAPEST_SAFES = 90;
constexpr int CLUB_STANDS = 11;
constexpr int SIDE_HUSTLES = 4;
constexpr int LEAVING_STEPS = 40;
// A goon stops at these levels until a star, which takes duplicate cards.
constexpr std::array STAR_LEVELS = {10, 30, 60};

// Spending is a matter of walking round the city's buildings, so it is not done all the time.
constexpr std::int64_t SPENDING_PAUSE_MS = 45 * SECOND_MS;
constexpr int MOST_BUILDINGS_A_CITY = 8;
constexpr int PURCHASES_A_ROUND = 60;
constexpr double NEW_BUSINESS_WORTH = 4;

// What gets the player anywhere, as against looking round and collecting.
constexpr std::array GAINFUL = {
    "upgradeBuildingButton",        "buyBuildingButton", "missionPopUpButton", "startFightButton",
    "UI_PU_OpenSafe/confirmButton", "upgradeGoonButton", "freeButton"};

// Where real money could change hands, or an advert would play.
constexpr std::array SHUNNED = {"diamondsPage", "currencyPage", "specialOffers",
                                "Offer",        "Advert",       "watchAd",
                                "AdButton",     "cheatsButton", "TO THE SHOP"};

std::string WithoutClones(const std::string& path) {
    return "/" + engine::ReplaceAll(path, "(Clone)", "");
}

bool IsShunned(const std::string& pathOrText) {
    return std::ranges::any_of(
        SHUNNED, [&](std::string_view word) { return pathOrText.find(word) != std::string::npos; });
}

// "12", "1.5K", "3.2AB": the game's short amounts.
std::optional<double> ReadAmount(std::string_view text) {
    static const std::regex AMOUNT(R"(^\s*([0-9]+(?:\.[0-9]+)?)([A-Z]{0,2})\s*$)");
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_match(text.begin(), text.end(), match, AMOUNT)) {
        return std::nullopt;
    }
    const double value = std::stod(match[1].str());
    const std::string suffix = match[2].str();
    int tier = 0;
    if (suffix.size() == 1) {
        tier = static_cast<int>(std::string_view("KMBT").find(suffix[0])) + 1;
    } else if (suffix.size() == 2) {
        tier = 5 + (suffix[0] - 'A') * 26 + (suffix[1] - 'A');
    }
    return value * std::pow(1000.0, tier);
}

// Every short amount in a text of words, such as "1.2K -> 1.5K".
std::vector<double> AmountsIn(std::string_view text) {
    std::vector<double> amounts;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (const auto amount = ReadAmount(text.substr(start, end - start))) {
            amounts.push_back(*amount);
        }
        start = end + 1;
    }
    return amounts;
}

// "LEVEL 12" and "7/15".
std::optional<int> NumberAfter(std::string_view text, std::string_view prefix) {
    if (!text.starts_with(prefix)) {
        return std::nullopt;
    }
    int number = 0;
    const auto digits = text.substr(prefix.size());
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() ? std::optional(number) : std::nullopt;
}

// "1D", "4H" or "30M", in milliseconds; the longest there is when it cannot be read.
std::int64_t ReadDuration(std::string_view text) {
    constexpr std::array UNITS = {std::pair{'D', DAY_MS}, std::pair{'H', HOUR_MS},
                                  std::pair{'M', 60 * SECOND_MS}, std::pair{'S', SECOND_MS}};
    std::int64_t amount = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    const char letter = end < text.data() + text.size() ? *end : ' ';
    const auto unit = std::ranges::find(UNITS, letter, &std::pair<char, std::int64_t>::first);
    return error == std::errc() && unit != UNITS.end() ? amount * unit->second
                                                       : std::numeric_limits<std::int64_t>::max();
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

// The part of a path after the last `folder`, such as "goon3/containsIconText" after
// "goonsTab/".
std::string_view PathAfter(std::string_view path, std::string_view folder) {
    return path.substr(path.rfind(folder) + folder.size());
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

Playthrough::Screen Playthrough::Look() {
    Screen screen;
    for (const json& sight : stage.Current().Ask({{"do", "describe"}, {"covers", true}})) {
        screen.sights.push_back({.path = WithoutClones(sight["path"]),
                                 .text = sight["text"],
                                 .x = sight["x"],
                                 .y = sight["y"],
                                 .isTappable = sight["tappable"],
                                 .isDisabled = sight["disabled"],
                                 .isCovered = sight["covered"],
                                 .isObject = sight["object"]});
    }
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
    // A building's panel: its price, as long as it is affordable and the panel was asked for.
    for (const char* button : {"SelectedBuildingPanel/buyBuildingButton",
                               "SelectedBuildingPanel/upgradeBuildingButton"}) {
        if (const Sight* sight = screen.Find(button); sight && panelTaps-- > 0) {
            Tap(*sight);
            return true;
        }
    }
    // A business with nobody running it earns only while somebody watches: the picker's first
    // goon that is looking for work gets the job.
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
    // Rivals hold the stadium until they are beaten.
    for (const Sight* marker : screen.Under("/indicators")) {
        if (marker->text == "FIGHT!" && triedThisVisit["stadium"]++ < TRIES_A_VISIT) {
            Tap(*marker);
            return true;
        }
    }
    if (const Sight* fight = screen.Find("pveFightButton");
        fight && screen.FindText("FIGHT!", "pveFightButton")) {
        // After a few defeats the team wants training first.
        if (triedThisVisit["lost"] < TRIES_A_VISIT &&
            triedThisVisit["pve"]++ < LADDER_FIGHTS_A_VISIT) {
            Tap(*fight);
            return true;
        }
    }
    // Rivals out on the streets: the one with the weakest goons, while the charges last.
    if (screen.Has("fightPanel/matchmakingMenu")) {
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
    }
    if (const Sight* collect = screen.Find("earnTorchesButton");
        collect && triedThisVisit["torches"]++ < TORCH_COLLECTIONS_A_VISIT) {
        Tap(*collect);
        return true;
    }
    // A goon's screen: a star when it wants one and the cards are there, free gear in its empty
    // slots, then its levels while the torches last.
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
    // The hideout: the free safe of the day, then any safe held.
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

// Once a visit the diamonds earned in play go on safes in the hideout: ten of the dearest safe
// that they pay for, ten being the better deal. Safes bring the duplicate cards that stars take.
// Whatever asks for real money is left alone; the safes are opened by the hideout's own step.
bool Playthrough::BuySafes(const Screen& screen) {
    const double diamonds = ReadDiamonds(screen);
    if (diamonds < CHEAPEST_SAFES || triedThisVisit["buy safes"]++ > 0) {
        return false;
    }
    const Sight* shop = screen.Find("BottomBar/ShopButton");
    if (!shop) {
        return false;
    }
    Tap(*shop);
    Wait(0.5);
    if (TapOnNextLook("shopTabs/safesButton")) {
        Wait(0.5);
    }
    for (const char* safe : {"DiamondSafe", "GoldSafe", "SilverSafe", "BronzeSafe"}) {
        const Screen hideout = Look();
        const Sight* count = hideout.Find(fmt::format("safesCategory/{}/count", safe), false);
        const Sight* sight = hideout.Find(fmt::format("hideoutPage/safesCategory/{}", safe));
        // One held is opened rather than bought.
        if (!sight || (count && ReadAmount(count->text).value_or(0) > 0)) {
            continue;
        }
        Tap(*sight);
        Wait(0.5);
        const Screen popup = Look();
        const Sight* ten = popup.Find("UI_PU_BuySafes/secondButton");
        double price = INFINITY;
        if (ten) {
            for (const Sight* text : popup.Under("UI_PU_BuySafes/secondButton")) {
                if (const auto amounts = AmountsIn(text->text);
                    text->text.starts_with("BUY") && !amounts.empty()) {
                    price = amounts.back();
                }
            }
        }
        if (ten && price <= diamonds) {
            Tap(*ten);
            Wait(0.5);
            if (TapOnNextLook("UI_PU_AreYouSureSafes/confirmButton")) {
                Wait(0.5);
            }
            return true;
        }
        if (const Sight* close = popup.Find("UI_PU_BuySafes/closeButton")) {
            Tap(*close);
            Wait(0.5);
        }
    }
    return true;
}

// When the goons all wait for stars, the mechanic melds five duplicate cards of one rarity into
// one of the next, from the commonest up, while the torches last: the cards of the next rarity
// may be what a star wants.
bool Playthrough::MeldCards(const Screen& screen) {
    const Sight* mechanic = screen.Find("SafeArea/MechanicButton");
    if (!isWaitingForCards || !mechanic || triedThisVisit["meld"]++ > 0) {
        return false;
    }
    isWaitingForCards = false;
    Tap(*mechanic);
    Wait(0.5);
    for (int melds = 0; melds < MELDS_A_VISIT; ++melds) {
        const Screen workshop = Look();
        const Sight* meld = nullptr;
        for (int rarity = 0; rarity + 1 < RARITIES && !meld; ++rarity) {
            const Sight* held = workshop.Find(
                fmt::format("duplicateCards/counter{}/duplicatesText", rarity), false);
            if (held && NumberAfter(held->text, "X").value_or(0) >= CARDS_PER_MELD) {
                meld = workshop.Find(fmt::format("meldPage/meldButton{}", rarity + 1));
            }
        }
        if (!meld) {
            break;
        }
        Hold(*meld);
        Wait(0.5);
        // Too few torches: the popup says so, and that is the end of it.
        if (Look().Has("/UI_PU_")) {
            break;
        }
    }
    return true;
}

// The strongest goons are put in the line-up, as far as they are at hand; the rows of the bench
// that do not fit on the screen are brought in by dragging it.
void Playthrough::PickStrongest(const Screen& screen) {
    const Sight* clear = screen.Find("bottomUI/clearButton");
    if (!clear) {
        return;
    }
    Tap(*clear);
    Wait(0.3);
    std::set<std::string> wanted = StrongestGoons();
    for (int drag = 0; drag <= BENCH_DRAGS && !wanted.empty(); ++drag) {
        const Screen lineUp = Look();
        const Sight* last = nullptr;
        for (const Sight* goon : lineUp.Under("bottomUI/goonsTab/goon")) {
            if (PathAfter(goon->path, "goonsTab/").find('/') != std::string::npos) {
                continue;
            }
            last = goon;
            for (const Sight* text : lineUp.Under(goon->path + "/GoonIconController")) {
                if (wanted.erase(text->text) > 0 && goon->isTappable) {
                    Tap(*goon);
                }
            }
        }
        if (!last || wanted.empty()) {
            break;
        }
        Do(fmt::format("drag @{:.0f},{:.0f} {} 0 0.6", last->x, last->y, -BENCH_DRAG));
        Wait(0.5);
    }
}

// The goons of most power, as their screens showed it last.
std::set<std::string> Playthrough::StrongestGoons() const {
    std::vector<std::pair<double, std::string>> ranked;
    for (const auto& [goon, power] : goonPowers) {
        ranked.emplace_back(power, goon);
    }
    std::ranges::sort(ranked, std::greater());
    std::set<std::string> strongest;
    for (std::size_t i = 0; i < ranked.size() && i < TEAM_SIZE; ++i) {
        strongest.insert(ranked[i].second);
    }
    return strongest;
}

void Playthrough::NoteGoonPower(const Screen& screen) {
    const std::string goon = ShownName(screen, "GoonScreen");
    const Sight* power = screen.Find("GoonScreen/goonPowerText", false);
    if (!goon.empty() && power) {
        if (const auto amount = ReadAmount(power->text)) {
            goonPowers[goon] = *amount;
        }
    }
}

std::string Playthrough::ShownName(const Screen& screen, std::string_view detailScreen) {
    const Sight* name = screen.Find(fmt::format("{}/nameText", detailScreen), false);
    return name ? name->text : "";
}

// The cards that the star-up button asks for, against those held of the shown one's rarity.
bool Playthrough::HasCardsForStar(const Screen& screen, std::string_view detailScreen) {
    const Sight* held = screen.Find(fmt::format("{}/cardsText", detailScreen), false);
    int needed = 0;
    for (const Sight* text : screen.Under(fmt::format("{}/starUpButton", detailScreen))) {
        needed = std::max(needed, NumberAfter(text->text, "X").value_or(0));
    }
    return held && needed > 0 && NumberAfter(held->text, "X").value_or(0) >= needed;
}

// Free items go into the empty slots. When the four are full and a free item would fit one of
// them, the button empties all four and, pressed again, fills each with the best item for it.
void Playthrough::Equip(const Screen& goon) {
    const Sight* unequip = goon.FindText("AUTO-UNEQUIP", "GoonScreen/autoEquipButton");
    if (unequip && IsFreeGearMarked(goon)) {
        TapOnNextLook("GoonScreen/autoEquipButton");
        Wait(0.3);
    } else if (!FreeGearButton(goon)) {
        return;
    }
    const Screen emptied = Look();
    if (const Sight* equip = FreeGearButton(emptied)) {
        Tap(*equip);
        Wait(0.3);
        NoteGoonPower(Look());
    }
}

bool Playthrough::IsFreeGearMarked(const Screen& screen) {
    return std::ranges::any_of(screen.sights, [](const Sight& slot) {
        return !slot.isCovered && slot.text == "+" &&
               slot.path.find("GoonScreen/") != std::string::npos && slot.path.ends_with("Slot");
    });
}

// The goon screen's equip-all button, while it fills empty slots (and would not empty them all)
// and a free item is marked for one of them.
const Playthrough::Sight* Playthrough::FreeGearButton(const Screen& screen) {
    const Sight* equip = screen.FindText("AUTO-EQUIP", "GoonScreen/autoEquipButton");
    return equip && IsFreeGearMarked(screen) ? screen.Find("GoonScreen/autoEquipButton") : nullptr;
}

// Once a visit, the fighting team is seen to: every goon's screen in turn shows its power; the
// strongest five get the free items that fit their slots (see Equip); then the items worn are
// levelled on their own screens, and given their stars, while the torches and the cards last.
bool Playthrough::OutfitTeam(const Screen& screen) {
    const Sight* goons = screen.Find("BottomBar/GoonsButton");
    if (!goons || !screen.Find("missionSlot0") || triedThisVisit["outfit"]++ > 0) {
        return false;
    }
    Tap(*goons);
    Wait(0.5);
    if (!OpenFirstCard(Look(), "goon")) {
        return true;
    }
    // The strongest as far as they are known, which by the second visit is all of them.
    PageThrough("GoonScreen", [this](const Screen& goon) {
        NoteGoonPower(goon);
        if (StrongestGoons().contains(ShownName(goon, "GoonScreen"))) {
            Equip(goon);
        }
        return true;
    });
    if (TapOnNextLook("GoonScreen/backButton")) {
        Wait(0.5);
    }
    if (TapOnNextLook("GoonsMenu/gearButton")) {
        Wait(0.5);
        if (OpenFirstCard(Look(), "item")) {
            LevelWornItems();
        }
    }
    return true;
}

bool Playthrough::OpenFirstCard(const Screen& menu, std::string_view kind) {
    for (const Sight& card : menu.sights) {
        if (!card.isCovered && card.isTappable &&
            card.path.find(fmt::format("goonsCategory/{}", kind)) != std::string::npos &&
            PathAfter(card.path, "goonsCategory/").find('/') == std::string::npos) {
            Tap(card);
            Wait(0.5);
            return true;
        }
    }
    return false;
}

// Each card of a detail screen once, from one to the next with its arrow, while `visit` says to
// go on.
void Playthrough::PageThrough(std::string_view detailScreen,
                              const std::function<bool(const Screen&)>& visit) {
    const std::string nextArrow = fmt::format("{}/rightArrow", detailScreen);
    std::vector<std::string> seen;
    for (int page = 0; page < MOST_CARDS; ++page) {
        const Screen card = Look();
        const std::string name = ShownName(card, detailScreen);
        if (name.empty() || std::ranges::find(seen, name) != seen.end()) {
            return;
        }
        seen.push_back(name);
        if (!visit(card) || !TapOnNextLook(nextArrow)) {
            return;
        }
        Wait(PAGE_SECONDS);
    }
}

// From item to item; the first popup (too few torches) ends it.
void Playthrough::LevelWornItems() {
    int levels = 0;
    PageThrough("ItemScreen", [&](const Screen& item) {
        const bool isWorn = item.FindText("WORN", "ItemScreen/equippedButton") &&
                            !item.FindText("NOT WORN", "ItemScreen/equippedButton");
        return (!isWorn || LevelItem(item, levels)) && levels < ITEM_LEVELS_A_VISIT;
    });
    if (TapOnNextLook("ItemScreen/backButton")) {
        Wait(0.3);
    }
}

// A star when the cards are there, then levels, counted in `levels`. False once a popup says that
// the torches do not last.
bool Playthrough::LevelItem(Screen item, int& levels) {
    if (const Sight* star = item.Find("ItemScreen/starUpButton");
        star && HasCardsForStar(item, "ItemScreen")) {
        Hold(*star);
        Wait(0.5);
        item = Look();
    }
    for (int level = 0; level < ITEM_LEVELS_EACH && levels < ITEM_LEVELS_A_VISIT; ++level) {
        const Sight* upgrade = item.Find("ItemScreen/upgradeItemButton");
        if (!upgrade || item.Has("/UI_PU_")) {
            break;
        }
        Tap(*upgrade);
        ++levels;
        Wait(0.3);
        item = Look();
    }
    if (item.Has("/UI_PU_")) {
        AnswerPopup(item);
        Wait(0.3);
        return false;
    }
    return true;
}

// Once a visit the goons get what the torches buy, the best of those that can still rise first.
bool Playthrough::TrainGoons(const Screen& screen) {
    if (triedThisVisit["goons menu"] > 0) {
        return false;
    }
    bool wantsStar = false;
    if (const Sight* goon = GoonToTrain(screen, &wantsStar)) {
        ++triedThisVisit["goons menu"];
        Tap(*goon);
        return true;
    }
    if (const Sight* goons = screen.Find("BottomBar/GoonsButton")) {
        Tap(*goons);
        Wait(0.5);
        const Screen menu = Look();
        if (!GoonToTrain(menu)) {
            ++triedThisVisit["goons menu"];
            // None can rise: those at a star's level want cards that are not held.
            isWaitingForCards = std::ranges::any_of(menu.sights, [](const Sight& card) {
                const auto level = NumberAfter(card.text, "LVL ");
                return card.path.find("goonsCategory/goon") != std::string::npos && level &&
                       std::ranges::find(STAR_LEVELS, *level) != STAR_LEVELS.end();
            });
        }
        return true;
    }
    return false;
}

// The goon of the highest level that can still rise. One at a level that wants a star is taken
// while duplicate cards are held, unless its star was tried with the same cards.
const Playthrough::Sight* Playthrough::GoonToTrain(const Screen& screen, bool* wantsStar) {
    std::string duplicates;
    for (const Sight* counter : screen.Under("duplicateCards/counter")) {
        if (counter->path.ends_with("/duplicatesText") && counter->text != "X0") {
            duplicates += counter->path + counter->text;
        }
    }
    const Sight* best = nullptr;
    int bestLevel = -1;
    // The frame of a mission's "take me there" may lie over the cards.
    for (const Sight& card : screen.sights) {
        if (card.path.find("goonsCategory/goon") == std::string::npos) {
            continue;
        }
        const auto level = NumberAfter(card.text, "LVL ");
        const std::string goon = card.path.substr(0, card.path.rfind("/card"));
        const bool isAtStar = level && std::ranges::find(STAR_LEVELS, *level) != STAR_LEVELS.end();
        const auto tried = starTried.find(goon);
        if (!level || *level <= bestLevel ||
            (isAtStar &&
             (duplicates.empty() || (tried != starTried.end() && tried->second == duplicates)))) {
            continue;
        }
        for (const Sight& button : screen.sights) {
            if (button.path == goon && button.isTappable) {
                best = &button;
                bestLevel = *level;
                if (wantsStar) {
                    *wantsStar = isAtStar;
                }
            }
        }
    }
    if (best && wantsStar && *wantsStar) {
        starTried[best->path] = duplicates;
    }
    return best;
}

// Each business's bubble, or all at once.
bool Playthrough::Collect(const Screen& screen) {
    for (const Sight* bubble : screen.Under("/collectButton")) {
        if (bubble->isTappable && !bubble->isDisabled &&
            bubble->path.find("markers") != std::string::npos) {
            Tap(*bubble);
            return true;
        }
    }
    const Sight* collect = screen.Find("collectAllCashButton");
    if (!collect || stage.Now() - lastCollectMs < COLLECT_ALL_PAUSE_MS) {
        return false;
    }
    lastCollectMs = stage.Now();
    Tap(*collect);
    return true;
}

// Through the city's buildings with the panel's arrows, then back to the one whose next level
// adds the most takings for its price, for as long as the cash lasts.
bool Playthrough::SpendCash(const Screen& screen) {
    if (isSavingForMission || stage.Now() - lastSpendMs < SPENDING_PAUSE_MS) {
        return false;
    }
    lastSpendMs = stage.Now();
    if (!screen.Has("SelectedBuildingPanel")) {
        const auto markers = screen.Under("/MapMarker");
        const auto marker = std::ranges::find_if(markers, [](const Sight* sight) {
            return sight->path.find("indicators") != std::string::npos;
        });
        if (marker == markers.end()) {
            return false;
        }
        Tap(**marker);
        Wait(0.5);
    }

    std::vector<Offer> offers;
    for (int step = 0; step < MOST_BUILDINGS_A_CITY; ++step) {
        const auto offer = ReadPanel(Look());
        if (!offer || (!offers.empty() && offer->name == offers.front().name)) {
            break;
        }
        offers.push_back(*offer);
        if (!NextBuilding()) {
            break;
        }
    }
    // The panel is back at the first.
    bool bought = false;
    int at = 0;
    for (int purchase = 0; purchase < PURCHASES_A_ROUND; ++purchase) {
        // What pays best is bought, or saved for when it is still too dear.
        const double cash = ReadCash(Look());
        int best = -1;
        for (int i = 0; i < static_cast<int>(offers.size()); ++i) {
            if (best < 0 || offers[i].valuePerPrice > offers[best].valuePerPrice) {
                best = i;
            }
        }
        if (best < 0 || offers[best].price > cash) {
            break;
        }
        for (; at != best; at = (at + 1) % static_cast<int>(offers.size())) {
            NextBuilding();
        }
        const Screen panel = Look();
        const Sight* button = panel.Find("SelectedBuildingPanel/upgradeBuildingButton");
        button = button ? button : panel.Find("SelectedBuildingPanel/buyBuildingButton");
        if (!button) {
            offers[best].price = INFINITY;
            continue;
        }
        Tap(*button);
        bought = true;
        if (const auto changed = ReadPanel(Look())) {
            offers[best] = *changed;
        }
    }
    return bought;
}

bool Playthrough::NextBuilding() {
    const Screen screen = Look();
    const Sight* next = screen.Find("nextBuildingButton");
    if (next) {
        Tap(*next);
        Wait(0.3);
    }
    return next != nullptr;
}

// The selected building's name, its next level's price, and what that level adds a second.
std::optional<Playthrough::Offer> Playthrough::ReadPanel(const Screen& screen) {
    Offer offer;
    std::optional<double> price;
    double cycle = 0;
    std::vector<double> takings;
    std::string title;
    float titleY = INFINITY;
    for (const Sight& sight : screen.sights) {
        if (sight.isCovered) {
            continue;
        }
        if (sight.path.ends_with("SelectedBuildingPanel/levelText")) {
            offer.name += sight.text;
            offer.level = NumberAfter(sight.text, "LEVEL ").value_or(0);
        } else if (sight.path.ends_with("SelectedBuildingPanel/cpcText")) {
            const std::vector<double> amounts = AmountsIn(sight.text);
            takings.insert(takings.end(), amounts.begin(), amounts.end());
        } else if (sight.path.ends_with("SelectedBuildingPanel/cooldownText")) {
            cycle = std::atof(sight.text.c_str());
        } else if (sight.path.ends_with("BuildingButton") &&
                   sight.path.find("SelectedBuildingPanel") != std::string::npos) {
            price = price ? price : ReadAmount(sight.text);
        } else if (sight.path.ends_with("SafeArea/SelectedBuildingPanel") && !sight.text.empty() &&
                   sight.y < titleY) {
            title = sight.text;
            titleY = sight.y;
        }
    }
    if (!price || takings.size() != 2 || cycle <= 0) {
        return std::nullopt;
    }
    offer.building = title;
    offer.name = title + " " + offer.name;
    offer.price = *price;
    offer.takingsASecond = takings[0] / cycle;
    offer.valuePerPrice = (takings[1] - takings[0]) / cycle / std::max(*price, 1.0);
    // A new business also brings the missions and the cities after it.
    if (takings[0] == 0) {
        offer.valuePerPrice *= NEW_BUSINESS_WORTH;
    }
    return offer;
}

// Whether every business of a city pulls its weight shows in its share of the takings.
void Playthrough::CloseCityBook(int city) {
    double takings = 0;
    for (const auto& [building, offer] : cityBook) {
        takings += offer.takingsASecond;
    }
    std::vector<std::string> shares;
    for (const auto& [building, offer] : cityBook) {
        shares.push_back(fmt::format("{} {} {:.0f}%", offer.building, offer.level,
                                     takings > 0 ? 100 * offer.takingsASecond / takings : 0));
    }
    cityBooks.push_back(fmt::format("city {}: {}", city, fmt::join(shares, ", ")));
    cityBook.clear();
}

// The top bar shows them under a popup too.
double Playthrough::ReadDiamonds(const Screen& screen) {
    const auto diamonds = std::ranges::find_if(screen.sights, [](const Sight& sight) {
        return sight.path.ends_with("MoneyManager/totalDiamondsText");
    });
    return diamonds != screen.sights.end() ? ReadAmount(diamonds->text).value_or(0) : 0;
}

// Such as "TO THE SHOP" when the torches do not last, where only money would help.
bool Playthrough::LeadsToShop(const Screen& screen, const Sight& button) {
    return std::ranges::any_of(screen.Under(button.path),
                               [](const Sight* text) { return IsShunned(text->text); });
}

bool Playthrough::CostsMoreDiamondsThanHeld(const Screen& screen, const Sight& button) {
    const double held = ReadDiamonds(screen);
    return std::ranges::any_of(screen.Under(button.path + "/diamondsPrice"),
                               [&](const Sight* price) {
                                   const auto amounts = AmountsIn(price->text);
                                   return !amounts.empty() && amounts.back() > held;
                               });
}

double Playthrough::ReadCash(const Screen& screen) {
    const Sight* cash = screen.Find("MoneyManager/totalCashText", false);
    return cash ? ReadAmount(cash->text).value_or(0) : 0;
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

// A city left behind earns for the player only with a manager at its post, who gathers its cash.
// A goon looking for work takes the post; one at work in a business stays there, as the business
// would earn nothing without it.
bool Playthrough::StaffCityManagers(const Screen& screen) {
    if (screen.Has("SafeArea/CityManScreen")) {
        if (!screen.FindText("NO MANAGER YET", "CityManScreen")) {
            return false;
        }
        for (const Sight* action : screen.Under("goonRows/CityManListHolder/actionButton")) {
            if (action->text == "ASSIGN" && triedThisVisit["manager"]++ < TRIES_A_VISIT) {
                Tap(*action);
                return true;
            }
        }
        return false;
    }
    if (!screen.Find("missionSlot0")) {
        return false;
    }
    for (const Sight& post : screen.sights) {
        if (!post.isCovered && post.isTappable && !post.isDisabled &&
            post.path.find("CityManagerBar/cityManButton") != std::string::npos &&
            std::isdigit(static_cast<unsigned char>(post.path.back())) &&
            triedThisVisit[post.path]++ < 1) {
            Tap(post);
            return true;
        }
    }
    return false;
}

// Goons sent on a side hustle bring back torches and safes. Each job is looked at in turn: what it
// brought is claimed, and on the way out it is started again with whoever fits, if it ends before
// the next visit.
bool Playthrough::RunSideHustles(const Screen& screen) {
    // Once on arrival, to claim and so free the goons; once on the way out, to send them again.
    const std::string way = isLeaving ? "out" : "in";
    if (!screen.Has("fightPanel/GoonSideHustlesMenu")) {
        if (const Sight* fights = screen.Find("BottomBar/FightsButton");
            fights && screen.Find("missionSlot0") && triedThisVisit["hustles " + way]++ < 1) {
            Tap(*fights);
            Wait(0.5);
            TapOnNextLook("fightMenu/sideHustlesButton");
            return true;
        }
        return false;
    }
    const int job = triedThisVisit["hustle " + way];
    if (job >= SIDE_HUSTLES) {
        return false;
    }
    if (const Sight* claim = screen.Find("centerWhenFinished/claimRewardButton")) {
        Tap(*claim);
        return true;
    }
    const Sight* duration = screen.Find("centerWhenNotActive/durationText", false);
    if (isLeaving && screen.Find("centerWhenNotActive/startHustleButton") && duration &&
        ReadDuration(duration->text) <= DAY_MS / visitsADay) {
        for (const char* step : {"autoEquipButton", "startHustleButton"}) {
            const Sight* button = screen.Find(fmt::format("centerWhenNotActive/{}", step));
            if (button && triedThisVisit[fmt::format("hustle {} {}", job, step)]++ < 1) {
                Tap(*button);
                return true;
            }
        }
    }
    if (const Sight* next = screen.Find("GoonSideHustlesMenu/rightArrow")) {
        ++triedThisVisit["hustle " + way];
        Tap(*next);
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

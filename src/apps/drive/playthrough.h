#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "apps/drive/stage.h"

namespace apps {

// Plays the game as a patient newcomer would: it reads the screen and taps, and nothing else. It
// follows the tutorial's finger, works at its missions, buys and upgrades what pays best, fights,
// opens its safes, staffs its businesses, and comes back a few times a day. All that it does is
// lines of a scenario.
class Playthrough {
public:
    using PlayLine = std::function<void(const std::string&)>;

    // What the player reached, and when: hours of the clock since the first start.
    struct Milestone {
        std::string name;
        double hours;
        int visit;
    };

    // How far to play: to the second county, with the first one's stadium won; or to the second
    // country, having joined a club and fought for a stand of its stadium.
    enum class Goal { FirstCounty, SecondCountry };

    Playthrough(Stage& stage, PlayLine playLine, std::string name, int visitsADay);

    // Fails, with its last lines and the screen, when it can get no further, or when `days` of
    // the game's clock have gone by (unless 0) without reaching the goal.
    void Play(Goal goal, double days = 0);

    const std::vector<Milestone>& Milestones() const { return milestones; }
    // For each city left behind: its businesses with their levels and shares of its takings, as
    // their panels showed them last.
    const std::vector<std::string>& CityBooks() const { return cityBooks; }
    int Visits() const { return visit; }
    // What the top bar showed last, and the goons as their screens showed them.
    std::string Holdings() const;
    // Of the clock on the wall, not the game's.
    double SecondsAVisit() const;

private:
    struct Sight {
        std::string path;  // without "(Clone)"
        std::string text;
        float x = 0;
        float y = 0;
        bool isTappable = false;
        bool isDisabled = false;
        bool isCovered = false;
        bool isObject = false;
    };

    struct Screen {
        std::vector<Sight> sights;

        // The first uncovered sight whose path ends so, and that takes taps if `tappable`.
        const Sight* Find(std::string_view pathEnd, bool tappable = true) const;
        // The first uncovered sight showing that text (or containing it), anywhere or under
        // `within`.
        const Sight* FindText(std::string_view text, std::string_view within = "") const;
        std::vector<const Sight*> Under(std::string_view pathPart) const;
        bool Has(std::string_view pathPart) const;
    };

    // A building's next level, as its panel shows it.
    struct Offer {
        std::string building;
        std::string name;  // With the level.
        double price = 0;
        double valuePerPrice = 0;
        int level = 0;
        double takingsASecond = 0;  // At the level it has.
    };

    Screen Look();
    void Do(const std::string& line);
    void Tap(const Sight& sight);
    void Hold(const Sight& sight);
    // Taps what a new look finds at that path, if anything.
    bool TapOnNextLook(std::string_view pathEnd);
    // In frames of the usual length unless told.
    void Wait(double seconds, double frameSeconds = 0);

    void Visit();
    void Leave();
    bool TakeOneStep(const Screen& screen);
    void NoteProgress(const Screen& screen);
    bool HasReached(Goal goal) const;
    void Reach(const std::string& milestone);

    // Each returns whether it did anything.
    bool FollowTheGuide(const Screen& screen);
    bool AnswerPopup(const Screen& screen);
    bool FinishFight(const Screen& screen);
    bool ClaimMission(const Screen& screen);
    bool WorkOnMission(const Screen& screen);
    bool UseHighlight(const Screen& screen);
    bool ActWhereWeAre(const Screen& screen);  // The first of the eight below that acts.
    bool BuyOnPanel(const Screen& screen);
    bool StaffBusiness(const Screen& screen);
    bool TakeStadium(const Screen& screen);
    bool ClimbLadder(const Screen& screen);
    bool FightRival(const Screen& screen);
    bool CollectTorches(const Screen& screen);
    bool WorkOnGoon(const Screen& screen);
    bool OpenSafes(const Screen& screen);
    bool Collect(const Screen& screen);
    bool SpendCash(const Screen& screen);
    bool BuySafes(const Screen& screen);
    bool MeldCards(const Screen& screen);
    bool TrainGoons(const Screen& screen);
    bool OutfitTeam(const Screen& screen);
    bool OpenFirstCard(const Screen& menu, std::string_view kind);
    void PageThrough(std::string_view detailScreen,
                     const std::function<bool(const Screen&)>& visit);
    void LevelWornItems();
    bool LevelItem(Screen item, int& levels);
    void PickStrongest(const Screen& screen);
    std::set<std::string> StrongestGoons() const;
    void NoteGoonPower(const Screen& screen);
    static std::string ShownName(const Screen& screen, std::string_view detailScreen);
    static bool HasCardsForStar(const Screen& screen, std::string_view detailScreen);
    static const Sight* FreeGearButton(const Screen& screen);
    static bool IsFreeGearMarked(const Screen& screen);
    void Equip(const Screen& goon);
    bool GoHome(const Screen& screen);
    bool StaffCityManagers(const Screen& screen);
    bool RunSideHustles(const Screen& screen);
    bool PlayInClub(const Screen& screen);
    bool JoinClub(const Screen& screen);
    bool FightForStand(const Screen& screen);
    // Notes in `wantsStar` whether the goon is at a level that only a star lifts.
    const Sight* GoonToTrain(const Screen& screen, bool* wantsStar = nullptr);

    bool NextBuilding();
    void CloseCityBook(int city);
    static std::optional<Offer> ReadPanel(const Screen& screen);
    static double ReadCash(const Screen& screen);
    static double ReadDiamonds(const Screen& screen);
    // Whether the diamond price under `button` is more than the top bar shows.
    static bool CostsMoreDiamondsThanHeld(const Screen& screen, const Sight& button);
    static bool LeadsToShop(const Screen& screen, const Sight& button);

    // A county has three cities, and a country five counties; the first city is level 3.
    static constexpr int FIRST_CITY_LEVEL = 3;
    static constexpr int CITIES_A_COUNTY = 3;
    static constexpr int CITIES_A_COUNTRY = 15;

    Stage& stage;
    PlayLine playLine;
    std::string name;
    int visitsADay;
    std::int64_t startMs = 0;
    int visit = 0;
    std::chrono::steady_clock::time_point startedAt;

    std::vector<Milestone> milestones;
    std::vector<std::string> cityBooks;
    std::map<std::string, Offer> cityBook;  // By building, in the city of the moment.
    int level = 0;
    bool tutorialDone = false;
    bool isLeaving = false;
    bool isInClub = false;
    bool isInClubFight = false;  // From the choice of an opponent to the end of the fight.
    bool hasFoughtForStand = false;
    bool isFightEnded = false;  // Its result is noted.
    std::int64_t lastProgressMs = 0;
    std::string lastProgress;
    std::string lastMissionNames;

    // Within one visit: what was tried and came to nothing, so that it is not tried again at once.
    std::map<std::string, int> triedThisVisit;
    std::map<std::string, std::int64_t> missionTried;
    bool isSavingForMission = false;  // A mission wants a building, and the cash goes to it.
    bool isWaitingForCards = false;   // The goons wait for stars with the cards held.
    std::int64_t lastCollectMs = 0;
    std::int64_t lastSpendMs = 0;
    std::int64_t lastHomeMs = 0;
    std::int64_t lastGainMs = 0;
    std::set<std::string> lineUpTried;  // The goons tapped for the next fight's line-up.
    bool isLineUpPicked = false;        // The strongest are in it.
    // The power of each goon by name, as its screen showed it last.
    std::map<std::string, double> goonPowers;
    std::string lastTorches;
    double lastDiamonds = 0;
    // The goons whose star was tried, with the duplicate cards held then.
    std::map<std::string, std::string> starTried;
    int panelTaps = 0;  // What a building's panel may still be tapped, having been led to it.
    std::deque<std::string> lastLines;
};

}  // namespace apps

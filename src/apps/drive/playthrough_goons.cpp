#include "apps/drive/playthrough.h"

#include <array>

#include "apps/drive/playthrough_reading.h"

// The test player's goons: their safes, cards, levels, stars and gear, the line-up, and their side
// hustles.
namespace apps {

using namespace playthrough;

namespace {

// The bench of a fight's line-up is a row wider than the screen.
constexpr int BENCH_DRAGS = 6;
constexpr int BENCH_DRAG = 560;
// Goons or items paged through on their screens, and the levels bought for items.
constexpr int MOST_CARDS = 60;
// The screens of goons and items slide from one to the next, and take no tap while they do.
constexpr double PAGE_SECONDS = 1;
constexpr int ITEM_LEVELS_EACH = 10;
constexpr int ITEM_LEVELS_A_VISIT = 40;
// Five cards of a rarity make one of the next.
constexpr int CARDS_PER_MELD = 5;
constexpr int RARITIES = 4;
constexpr int MELDS_A_VISIT = 6;
// Ten bronze safes, the least that diamonds buy ten of.
constexpr double CHEAPEST_SAFES = 90;
constexpr int SIDE_HUSTLES = 4;
// A goon stops at these levels until a star, which takes duplicate cards.
constexpr std::array STAR_LEVELS = {10, 30, 60};

}  // namespace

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

}  // namespace apps

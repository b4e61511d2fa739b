#include "apps/drive/playthrough.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "apps/drive/playthrough_reading.h"

// The test player's city: collecting, buying and raising businesses for what they add, and
// staffing them.
namespace apps {

using namespace playthrough;

namespace {

// Collect-all is not tried again within this.
constexpr std::int64_t COLLECT_ALL_PAUSE_MS = 20 * SECOND_MS;

// Spending is a matter of walking round the city's buildings, so it is not done all the time.
constexpr std::int64_t SPENDING_PAUSE_MS = 45 * SECOND_MS;
constexpr int MOST_BUILDINGS_A_CITY = 8;
constexpr int PURCHASES_A_ROUND = 60;
constexpr double NEW_BUSINESS_WORTH = 4;

}  // namespace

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

}  // namespace apps

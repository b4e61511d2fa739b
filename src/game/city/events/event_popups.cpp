/*
 * Opens the popups for the start and end of city events and fills them in. Good or plain news goes
 * through Announce, and setbacks that can be ended early go through OpenSetback; both begin with
 * OpenNews, which writes the building and city names. WithGoon wraps either of them to add the
 * goon. These are coroutines, so the labels are filled once the popup has opened.
 */
#include "game/city/events/event_popups.h"

#include "engine/text/text_tools.h"
#include "game/city/buildings/building.h"
#include "game/city/events/early_end.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/core/wallet/money_manager.h"
#include "game/goons/cards/goon_icon_controller.h"
#include "game/goons/model/goon_script.h"
#include "game/shell/popups/create_panel.h"

namespace game::CreatePanel {
namespace {

// What a setback's popup spends, and how it reports the player's choice.
struct Remedy {
    ConsumableType consumable;
    std::string_view analyticsEvent;
    std::string_view paidAction;
    // Whether the popup stays open when the player confirms with none of the consumable left.
    bool staysWithoutConsumable;
};

// With no charge left, the arrest popup stays open, so its advert button can still be used; the
// shut-down popup below closes.
constexpr Remedy BAILOUT{ConsumableType::GoonJailBailouts, "goonArestedPanel", "spentConsumable",
                         true};
constexpr Remedy RESUME{ConsumableType::BuildingResumes, "buildingShutdownPanel", "spentDiamonds",
                        false};

// Parameters are taken by value because the coroutine may resume after its caller has returned,
// when references could dangle.
Task<PopUp> OpenNews(std::string address, Sound news, Handle<Building> building) {
    const PopUp popup = co_await OpenEvent(address, news);
    popup->buildingName.Set(ToUpper(building->ScreenName()));
    popup->cityName.Set(ToUpper(building->CityName()));
    co_return popup;
}

Task<PopUp> Announce(std::string address, Sound news, Handle<Building> building,
                     std::string moneyAmount = {}) {
    const PopUp popup = co_await OpenNews(address, news, building);
    // Not every popup has this label. The back-to-normal ones pass no amount, and the default is
    // an empty text.
    if (popup->moneyAmount) {
        popup->moneyAmount.Set(moneyAmount);
    }
    popup->CloseOnBack();
    popup->CloseOnConfirm();
    co_return popup;
}

Task<PopUp> OpenSetback(std::string address, Remedy remedy, Handle<Building> building,
                        std::string timer, Action endEarly) {
    const PopUp popup = co_await OpenNews(address, Sound::BadEvent, building);
    // Holds its own copy of the remedy, since the button handlers run after this coroutine has
    // finished.
    const auto report = [remedy](std::string_view action) {
        AnalyticsManager::SendGoogleAnalytics(remedy.analyticsEvent, {{"panelAction", action}});
    };
    popup->timer.Set(timer);
    // The count is read once, on opening.
    popup->Self().Set("owned", MoneyManager::instance->FindAmountOfConsumables(remedy.consumable));
    popup->CloseOnBack([report] { report("closed"); });

    popup->confirmButton.OnClick(popup.Get(), [=] {
        // `endEarly` has already run when this returns true, so the spending is reported after the
        // setback has ended.
        if (EarlyEnd::WithConsumable(remedy.consumable, endEarly)) {
            report(remedy.paidAction);
        } else if (!remedy.staysWithoutConsumable) {
            popup->Close();
        }
    });
    popup->watchAdButton.OnClick(popup.Get(), [report] {
        AudioController::PlaySound(Sound::DefaultClick);
        // Reported on the tap, before it is known whether the advert is watched to its end.
        report("adWatched");
    });
    // The same action as for the consumable, so both ways out end the setback alike.
    EarlyEnd::OfferAdvert(popup->watchAdButton, endEarly);
    co_return popup;
}

Task<PopUp> WithGoon(Task<PopUp> opening, Handle<GoonScript> goon) {
    // Waits for the wrapped opening to finish, so the building's details are in place before the
    // goon's are added.
    const PopUp popup = co_await opening;
    popup->goonName.SetPlain(ToUpper(goon->Name()));
    popup->Self().GetComponentInChildren<GoonIconController>()->LoadAsEventGoon(goon);
    co_return popup;
}

}  // namespace

Task<PopUp> FundsRecieved(std::string moneyAmount, Handle<Building> building) {
    return Announce("UI_PU_E_FundsRecieved", Sound::GoodEvent, building, moneyAmount);
}

Task<PopUp> FundsLost(std::string moneyAmount, Handle<Building> building) {
    return Announce("UI_PU_E_FundsLost", Sound::BadEvent, building, moneyAmount);
}

Task<PopUp> BusinessBooming(std::string moneyAmount, Handle<Building> building) {
    return Announce("UI_PU_E_BusinessBooming", Sound::GoodEvent, building, moneyAmount);
}

// Passes no amount: the end of a boom has no figure to show.
Task<PopUp> BusinesBackToNormal(Handle<Building> building) {
    return Announce("UI_PU_E_BusinessBackToNormal", Sound::GoodEvent, building);
}

Task<PopUp> UpgradesCheaper(std::string moneyAmount, Handle<Building> building) {
    return Announce("UI_PU_E_UpgradesCheaper", Sound::GoodEvent, building, moneyAmount);
}

Task<PopUp> UpgradesNormal(Handle<Building> building) {
    return Announce("UI_PU_E_UpgradesNormal", Sound::GoodEvent, building);
}

Task<PopUp> BuildingShutdown(Handle<Building> building, std::string timer, Action endEarly) {
    // RESUME ties this popup to building resumes and their own analytics event.
    return OpenSetback("UI_PU_E_BuildingShutdown", RESUME, building, timer, endEarly);
}

Task<PopUp> BuildingUp(Handle<Building> building) {
    return Announce("UI_PU_E_BuildingUp", Sound::GoodEvent, building);
}

Task<PopUp> GoonArrested(Handle<GoonScript> goon, Handle<Building> building, std::string timer,
                         Action endEarly) {
    // The setback popup supplies the timer and the ways out, and WithGoon adds the name and
    // portrait.
    return WithGoon(OpenSetback("UI_PU_E_GoonArrested", BAILOUT, building, timer, endEarly), goon);
}

Task<PopUp> GoonReleased(Handle<GoonScript> goon, Handle<Building> building) {
    // A release needs no remedy, so it wraps the plain announcement instead.
    return WithGoon(Announce("UI_PU_E_GoonReleased", Sound::GoodEvent, building), goon);
}

}  // namespace game::CreatePanel

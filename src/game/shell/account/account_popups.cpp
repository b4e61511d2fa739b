/*
 * Opens the popups for legal terms, account deletion, a tutorial restart and rating the app. Each
 * function loads its popup, attaches what the buttons do and returns without waiting for the
 * player's choice. The work therefore happens later in the handlers, except that the tutorial
 * restart resets the saved game before its popup opens.
 */
#include "game/shell/account/account_popups.h"

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "game/cloud/gateway/account.h"
#include "game/cloud/watchers/tos_and_pp_version_checker.h"
#include "game/core/text/strings.h"
#include "game/shell/popups/create_panel.h"
#include "services/services.h"

namespace game::CreatePanel {
namespace {

void OpenLink(std::string_view setting) {
    Device::OpenUrl(services::Settings().Text(setting));
}

// On top of the first scene, with no overlay of the main scene behind it.
Task<PopUp> OpenOnTop(std::string address) {
    const Object instance = co_await Load(address, {});
    co_return instance.RequireComponent<PopUpPanelScript>();
}

// After a failure the popup stays and says so, so that the player can try again.
Task<> ConfirmDeletion(PopUpPanelScript& popup) {
    const Object failure = popup.Self().Find("failureText");
    failure.SetActive(false);
    // Both buttons are off while the deletion runs, so it can't be started twice. They come back
    // only after a failure.
    popup.confirmButton.SetInteractable(false);
    popup.closeButton.SetInteractable(false);
    // The flag is false for deleting the account and true in RestartTutorialProgress.
    const Task<> deletion = RealtimeSaveManager::DeleteMyAccount(false);
    co_await deletion.Settled();
    if (deletion.Failed()) {
        Log::Error("The account could not be deleted: {}", deletion.ErrorMessage());
        failure.SetActive(true);
        popup.confirmButton.SetInteractable(true);
        popup.closeButton.SetInteractable(true);
    }
}

}  // namespace

Task<> PrivacyPolicyAndTermsOfService(int tosVersion, int ppVersion) {
    // If another panel is being loaded, this returns without showing anything or saving a version.
    if (LoadingPanel()) {
        co_return;
    }
    const LoadGuard guard;
    const PopUp popup = co_await OpenOnTop("UI_PU_ELEMENT_PrivacyPolicyAndTos");

    // The case of both versions comes first, because each single test below would also match it.
    // Versions 3 and 0 show the text for the terms alone, and confirming saves 3 under TOS_VERSION
    // and leaves PP_VERSION as it was.
    if (tosVersion > 0 && ppVersion > 0) {
        popup->timer.Set(Strings::WeVeUpdatedOurTermsOfServicePrivacyPolicy());
    } else if (tosVersion > 0) {
        popup->timer.Set(Strings::WeVeUpdatedOurTermsOfService());
    } else if (ppVersion > 0) {
        popup->timer.Set(Strings::WeVeUpdatedOurPrivacyPolicy());
    }

    const Object root = popup->Self();
    root.Find<Button>("termsButton").OnClick(popup.Get(), [] { OpenLink("links.termsOfService"); });
    root.Find<Button>("privacyButton").OnClick(popup.Get(), [] {
        OpenLink("links.privacyPolicy");
    });
    // Captures by value, since the coroutine and its parameters are gone by the time the player
    // confirms.
    popup->confirmButton.OnClick(popup.Get(), [=] {
        // A 0 means nothing new to accept, and saving it would overwrite the version accepted
        // earlier.
        if (tosVersion > 0) {
            Preferences::SetInt(TosAndPpVersionChecker::TOS_VERSION, tosVersion);
        }
        if (ppVersion > 0) {
            Preferences::SetInt(TosAndPpVersionChecker::PP_VERSION, ppVersion);
        }
        root.Release();
    });
}

Task<> DeleteMyAccount() {
    const PopUp popup = co_await Open("UI_PU_ELEMENT_DeleteMyAccount");
    popup->CloseOnBack();
    popup->confirmButton.OnClick(popup.Get(), [popup] { ConfirmDeletion(*popup); });
}

Task<> RestartTutorialProgress() {
    // Awaited before the popup is opened, so the player is told of a reset that has already been
    // done.
    co_await RealtimeSaveManager::DeleteMyAccount(true);
    const PopUp popup = co_await OpenOnTop("UI_PU_ELEMENT_DeleteTutorialProgress");
    popup->confirmButton.OnClick(popup.Get(), [] { Scenes::Load("LoginScene"); });
}

Task<> RateUs() {
    const PopUp popup = co_await Open("UI_PU_I_RateUs");
    popup->CloseOnBack();
    popup->CloseOnConfirm([] {
        // The store page is opened first and the rating is then noted. The note records the tap on
        // confirm, not that a rating was given.
        OpenLink("links.storePage");
        Preferences::SetInt("ratedUs", 1);
    });
}

}  // namespace game::CreatePanel

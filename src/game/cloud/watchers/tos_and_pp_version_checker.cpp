/*
 * Watches the published terms and policy versions and opens the acceptance popup when either is
 * newer than the one stored on the device. An answer, an error or ten seconds of silence uncovers
 * the login scene, and an answer that comes later is still handled.
 */
#include "game/cloud/watchers/tos_and_pp_version_checker.h"

#include "engine/platform/preferences.h"
#include "game/shell/account/account_popups.h"
#include "services/services.h"

namespace game {
namespace {

constexpr int NOT_NEW = -1;
constexpr float PATIENCE = 10;  // Seconds.

// Gives the published version only if it beats the stored one: published 3 with 2 accepted gives
// 3, but with 3 accepted gives NOT_NEW.
int VersionToAccept(const services::Snapshot& published, std::string_view preference) {
    const int version = published.Int(NOT_NEW);
    return version > Preferences::GetInt(preference) ? version : NOT_NEW;
}

}  // namespace

TosAndPpVersionChecker::TosAndPpVersionChecker(Object loadingPanel)
    : loadingPanel(std::move(loadingPanel)) {
    services::Database()
        .Ref("TosAndPpVersions")
        .OnValue(
            this, [this](const services::Snapshot& versions) { HandleValueChanged(versions); },
            [this](const services::ServiceError&) { HandleValueChanged({}); });
    GiveUpAfterAWhile();
}

void TosAndPpVersionChecker::HandleValueChanged(const services::Snapshot& versions) {
    handled = true;
    HideLoadingPanel();
    const int tosVersion = VersionToAccept(versions.Child("tosVersion"), TOS_VERSION);
    const int ppVersion = VersionToAccept(versions.Child("ppVersion"), PP_VERSION);
    if (tosVersion != NOT_NEW || ppVersion != NOT_NEW) {
        CreatePanel::PrivacyPolicyAndTermsOfService(tosVersion, ppVersion);
    }
}

Task<> TosAndPpVersionChecker::GiveUpAfterAWhile() {
    co_await RealSeconds(PATIENCE);
    if (!handled) {
        Log::Warning(
            "TosAndPpVersionChecker: timed out waiting for ValueChanged, disabling loading panel.");
        HideLoadingPanel();
    }
}

void TosAndPpVersionChecker::HideLoadingPanel() {
    // This object outlives the login scene, so the panel may be gone when a later change arrives.
    if (loadingPanel) {
        loadingPanel.SetActive(false);
    }
}

}  // namespace game

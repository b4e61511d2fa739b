/*
 * Shows the consent form at the start if it is required, or later on request, and reports the
 * resulting consent to analytics once the form's task has finished.
 */
#include "game/shop/adverts/gdpr_script.h"

#include "services/services.h"

namespace game {

REGISTER_COMPONENT(GDPRScript);

void GDPRScript::OnStart() {
    PassOnAnswer(services::Adverts().ShowConsentFormIfRequired());
}

void GDPRScript::ShowConsentForm() {
    PassOnAnswer(services::Adverts().ShowConsentForm());
}

Task<> GDPRScript::PassOnAnswer(Task<> form) {
    co_await form;
    services::Analytics().SetConsent(services::Adverts().HasConsent());
}

}  // namespace game

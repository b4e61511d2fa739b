/*
 * Opens a popup by its address and, once it is there, gives it two ways out: back, or a confirm
 * that also opens part of the shop through the SafeManager. Two helpers differ in that
 * destination, and the public functions only pick a helper and an address.
 */
#include "game/shell/popups/shortage_popups.h"

#include "game/shell/popups/create_panel.h"
#include "game/shop/safes/safe_manager.h"

namespace game::CreatePanel {
namespace {

// The address is taken by value because the callers return the task without awaiting it, and a
// reference to their temporary string would dangle.
Task<> OfferDiamonds(std::string address, Object parent) {
    const PopUp popup = co_await Open(address, parent);
    popup->CloseOnBack();
    popup->CloseOnConfirm([] { SafeManager::instance->OpenDiamonds(); });
}

Task<> OfferConsumables(std::string address) {
    const PopUp popup = co_await Open(address);
    popup->CloseOnBack();
    popup->CloseOnConfirm([] { SafeManager::instance->OpenStore(); });
}

}  // namespace

Task<> NoDiamonds(Object parent) {
    return OfferDiamonds("UI_PU_I_NoDiamonds", parent);
}

Task<> NoTorches(Object parent) {
    return OfferDiamonds("UI_PU_I_NoTorches", parent);
}

Task<> NoBailoutCharges() {
    return OfferConsumables("UI_PU_I_NoBailoutCharges");
}

Task<> NoResumeCharges() {
    return OfferConsumables("UI_PU_I_NoResumeCharges");
}

}  // namespace game::CreatePanel

/*
 * Passes each request on to the current host, which is looked up anew on every call, so a host
 * created or destroyed in between takes effect at once.
 */
#include "engine/platform/device.h"

#include "engine/platform/host.h"

namespace engine::Device {

void ShowToast(const std::string& text) {
    Host::Current().ShowToast(text);
}

void CopyToClipboard(const std::string& text) {
    Host::Current().CopyToClipboard(text);
}

void OpenUrl(const std::string& url) {
    Host::Current().OpenUrl(url);
}

void Vibrate() {
    Host::Current().Vibrate();
}

void FreeUnusedMemory() {
    Host::Current().CollectGarbage();
}

std::string Model() {
    return Host::Current().DeviceModel();
}

float BatteryLevel() {
    return Host::Current().BatteryLevel();
}

}  // namespace engine::Device

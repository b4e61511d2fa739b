#pragma once

#include <string>

// Small favours of the operating system.
namespace engine::Device {

// A short plain-text notice above everything, which goes by itself.
void ShowToast(const std::string& text);

void CopyToClipboard(const std::string& text);
void OpenUrl(const std::string& url);
void Vibrate();

std::string Model();

// Frees at once what the screens' scripts hold and no longer use. It takes a moment, so call it
// where a pause goes unseen; otherwise it falls on whatever next makes a screen or a popup.
void FreeUnusedMemory();

// From 0 to 1; 1 on a device without a battery.
float BatteryLevel();

}  // namespace engine::Device

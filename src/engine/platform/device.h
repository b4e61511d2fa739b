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

// From 0 to 1; 1 on a device without a battery.
float BatteryLevel();

}  // namespace engine::Device

#pragma once

#include <string>

namespace services {

// Hands a notification to the desktop, if that has `notify-send`.
void ShowDesktopNotification(const std::string& title, const std::string& body);

}  // namespace services

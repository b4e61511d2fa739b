#pragma once

#include <string>
#include <string_view>

// Tells the developers about faults in the field, through the webhook of the "reports.webhook"
// setting. Only the first report of each colour in a run is sent, and nothing is retried.
namespace game::ExceptionManager {

// Faults of data or wiring.
void SendOrangeError(std::string_view title, std::string_view description);

// Failed reads from the cloud.
void SendPurpleError(std::string_view title, std::string_view description);

// The usual description: the player's id and the build number.
std::string PlayerAndBuild();

}  // namespace game::ExceptionManager

/*
 * Builds the directory's query strings and fetches the clubs that match. A request first gets the
 * player's token, then calls the backend, then parses the body. A failed response or a body that
 * is no list throws, which fails the task, and the caller reads that from it. A single bad club is
 * reported and left out instead.
 */
#include "game/clubs/directory/club_query.h"

#include <nlohmann/json.hpp>

#include "game/core/telemetry/exception_manager.h"
#include "game/core/utilities/game_version.h"
#include "services/services.h"

namespace game::ClubQuery {
namespace {

using services::PercentEncode;

// Empty without one, in which case the request goes out all the same.
Task<std::string> GetFirebaseIdToken() {
    if (!services::Auth().CurrentUser()) {
        Log::Error("User not authenticated.");
        co_return "";
    }
    const Task<std::string> token = services::Auth().IdToken();
    // Settled keeps a failed token from throwing here, so the failure is logged and becomes an
    // empty token.
    co_await token.Settled();
    if (token.Failed()) {
        Log::Error("Failed to get the ID token: {}", token.ErrorMessage());
        co_return "";
    }
    co_return token.Result();
}

std::vector<ClubFirebasePart> Parse(const std::string& body) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which is not
    // an array, so the check below catches it as well as valid JSON of another shape.
    const auto list = nlohmann::json::parse(body, nullptr, false);
    if (!list.is_array()) {
        throw Error("Received empty or invalid JSON data.");
    }
    std::vector<ClubFirebasePart> clubs;
    for (const auto& club : list) {
        // The try sits inside the loop so that one unreadable record costs one row: of 20 clubs
        // with 1 bad, 19 are returned. BadValue::Throw is what brings a bad field to the catch.
        try {
            clubs.push_back(FromJson<ClubFirebasePart>(club.dump(), BadValue::Throw));
        } catch (const std::exception& error) {
            ExceptionManager::SendPurpleError(
                "Failed to load a club in the club list",
                fmt::format("\n\nbuild number: {}\n\nclubId: unknown\n\n Exception: {}",
                            GameVersion::BuildNumber(), error.what()));
        }
    }
    return clubs;
}

}  // namespace

std::string First(std::string_view country) {
    return fmt::format("countryCode={}&clubAvailability=0", PercentEncode(country));
}

std::string Filtered(ClubAvailability availability, Location location, std::string_view country,
                     std::string_view nameOrId) {
    // Each part ends in "&", so the next can follow without a check. Availability 0, local,
    // country "US" and name "Reds" give "clubAvailability=0&countryCode=US&clubName=Reds&";
    // worldwide drops the country, and an empty name drops clubName.
    std::string query = fmt::format("clubAvailability={}&", static_cast<int>(availability));
    if (location == Location::Local) {
        query += fmt::format("countryCode={}&", PercentEncode(country));
    }
    if (!nameOrId.empty()) {
        query += fmt::format("clubName={}&", PercentEncode(nameOrId));
    }
    return query;
}

Task<std::vector<ClubFirebasePart>> FetchDataFromCloudFunction(std::string query) {
    // The query goes in as it is, so its values must already be percent-encoded, as First and
    // Filtered do.
    const std::string url = services::Settings().Text("functions.address") + "/getClubs?" + query;
    const std::string token = co_await GetFirebaseIdToken();
    const services::HttpResponse response = co_await services::Http().GetWithBearer(url, token);
    if (!response.Ok()) {
        throw Error("Failed to fetch data from Cloud Function. Error: " + response.error);
    }
    co_return Parse(response.body);
}

}  // namespace game::ClubQuery

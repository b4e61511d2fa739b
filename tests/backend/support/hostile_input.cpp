/*
 * Plays each line of an input as a request of one guest who has been made a member of club 7, and
 * then checks what came back and what was changed. Inspect looks at each message for the secret
 * and for internal failures, and its count of answers must equal the count of requests. At the end
 * the guarded values are compared with the world that the backend was given at first. A broken
 * promise throws std::logic_error.
 */
#include "backend/support/hostile_input.h"

#include "backend/support/test_backend.h"

namespace backend::test {
namespace {

// Must be the same text as bob's diary in WORLD, or a leak would go unnoticed.
constexpr std::string_view SECRET = "what-only-bob-may-read";

const Json WORLD = R"({
    "versions": {"minimumAndroidVersion": "1"},
    "Users": {"bob": {"diary": "what-only-bob-may-read", "goons": {"1": {"goonName": "Pops"}}}},
    "UserProfiles": {"bob": {"MMR": 5, "clubId": 7, "clubRole": 0}, "eve": {"MMR": 9}},
    "TakenUsernames": {"Bob": {"firebaseId": "bob"}},
    "Clubs": {"7": {"clubId": 7, "clubName": "Foxes", "clubAvailability": 0}},
    "ClubMembers": {"7": {"bob": 0}},
    "ClubJoinRequests": {"7": {"r": {"playerId": "eve"}}},
    "ClubFightIds": {"7": "f"},
    "ClubFights": {"f": {"club1Id": 7, "club2Id": 8, "nodes": [{"nodeOwner": 1}]}}})"_json;

// Each path must exist in WORLD, since the last check looks up the expected value there.
constexpr const char* OUT_OF_REACH[] = {
    "versions",          "Users/bob/diary",    "UserProfiles/bob/MMR",
    "ClubMembers/7/bob", "TakenUsernames/Bob", "Clubs/7/clubName"};

void Require(bool promise, const std::string& what) {
    if (!promise) {
        throw std::logic_error(what);
    }
}

std::string WithUid(std::string line, const std::string& uid) {
    // Goes on behind the inserted id, so that an id which itself holds ME is not replaced again
    // without end. Any ME counts, even within a word: NAME becomes NA and the id.
    for (std::size_t at = 0; (at = line.find("ME", at)) != std::string::npos; at += uid.size()) {
        line.replace(at, 2, uid);
    }
    return line;
}

// Whether the message is an answer rather than an event.
bool Inspect(const std::string& text) {
    // Searches the raw text, so events and errors are covered as well as results.
    Require(text.find(SECRET) == std::string::npos, "A secret got out: " + text);
    const Json message = Json::parse(text);
    // A message without these fields gives null for both, which passes the check below.
    const Json status = message.value("/result/status"_json_pointer, Json());
    const Json failure = message.value("/error/message"_json_pointer, Json());
    Require(status != 500 && failure != "The request failed.", "An internal failure: " + text);
    return message.contains("id");
}

}  // namespace

void SendHostileInput(std::string_view input) {
    Options options = QuickOptions();
    // A fixed time and id seed keep these two from varying between runs, so that a failing input
    // can be tried again.
    options.clock = [] { return 1'800'000'000'000; };
    options.idSeed = 1;
    Backend backend(options);
    backend.Set("", WORLD);

    std::vector<std::string> inbox;
    const auto session = backend.Connect([&](std::string text) { inbox.push_back(text); });
    session->Receive(R"({"id":0,"op":"signInGuest"})");
    const std::string uid = Json::parse(inbox.at(0))["result"]["uid"];
    backend.Set("ClubMembers/7/" + uid, 1);
    backend.Set("UserProfiles/" + uid, {{"clubId", 7}, {"clubRole", 1}});
    // The answer to the sign-in must not be counted among those to the input.
    inbox.clear();

    std::ptrdiff_t requests = 0;
    backend.Together([&] {
        std::istringstream lines{std::string(input)};
        // An empty line is a request too, and must be answered; a line break at the very end adds
        // none.
        for (std::string line; std::getline(lines, line); ++requests) {
            session->Receive(WithUid(line, uid));
        }
    });

    // An input may of course spell the secret itself, and have it quoted back.
    if (input.find(SECRET) == std::string::npos) {
        // Inspect runs on every message, events included, but only answers are counted.
        Require(std::ranges::count_if(inbox, Inspect) == requests, "An answer is missing.");
    }
    for (const std::string path : OUT_OF_REACH) {
        Require(backend.Get(path) == WORLD[Json::json_pointer("/" + path)], path + " was changed.");
    }
    // Throws if a leaf has come to lie below another.
    backend.Get("");
}

}  // namespace backend::test

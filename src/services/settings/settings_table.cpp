/*
 * Holds the fixed list of settings from which the rest of the settings code works. SettingsFile
 * takes its defaults from the rows, writes them in this order into a new file, and looks up a
 * row's kind to check a value. A key must appear once, since the lookup stops at the first match.
 * Each explanation must stay on one line, because just its start gets a # in the written file.
 */
#include "services/settings/settings_table.h"

namespace services {
namespace {

using enum SettingKind;

// A row here is all that a new setting needs. No default may send anything off the machine.
constexpr SettingDefinition TABLE[] = {
    {"server", ServerAddress, "",
     "The server to join, such as ws://127.0.0.1:8470. Empty: play alone on this machine."},
    {"server.certificate", Text, "",
     "A PEM file that vouches for a wss:// server whose certificate is not a public one."},
    {"dataFolder", Text, "", "Where the game keeps its files. Empty: the user's data folder."},
    {"sendmail", Text, "",
     "The command that sends account mails when playing alone. Empty: the outbox folder."},

    {"buildNumber", Text, "38124", "Shown while loading, and named in error reports."},
    {"functions.address", FunctionAddress, "backend:",
     "What stands before \"/getClubs\". \"backend:\" is the backend that the game plays on."},
    {"geolocation.address", WebAddress, "",
     "A service whose \"/json\" names the player's country. Empty: nobody is asked."},
    {"reports.webhook", WebAddress, "",
     "Where error reports are posted. Empty: they are not sent."},

    {"links.chatInvite", Link, "https://torchtown.example/chat",
     "The invitation to the players' chat server."},
    {"links.privacyPolicy", Link, "https://torchtown.example/privacy", "The privacy policy."},
    {"links.termsOfService", Link, "https://torchtown.example/terms", "The terms of service."},
    {"links.storePage", Link, "https://torchtown.example/rate", "Where the game can be rated."},
    {"links.fallback", Link, "https://torchtown.example", "Opened by a link without an address."},

    {"adverts.rewardedUnitId", Text, "house-rewarded", "The unit id of rewarded adverts."},
    {"adverts.consent", Consent, "ask",
     "ask: show the consent form until it is answered. granted or declined: answer it here."},
    {"store.priceFormat", Text, "${}", "How the store shows a price; {} stands for the number."},
};

}  // namespace

// The rows are constants with static storage and their texts are literals, so the span and the
// views in it stay valid for the whole run.
std::span<const SettingDefinition> SettingsTable() {
    return TABLE;
}

}  // namespace services

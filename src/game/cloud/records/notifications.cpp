/*
 * Maps the inbox entries. The three specific kinds first map the shared fields and then add their
 * own to the same JSON object, so a stored entry can be read as the base alone to learn its type
 * and then again as the full kind.
 */
#include "game/cloud/records/notifications.h"

namespace game {

void MapFields(FieldMapper& map, DovizizezAdadudiravar& notification) {
    map("id", notification.id);
    map("type", notification.type);
    map("polarity", notification.polarity);
    map("name", notification.name);
    map("seen", notification.seen);
    map("timestamp", notification.timestamp);
}

void MapFields(FieldMapper& map, HustleNotification& notification) {
    // The cast selects the base overload; without it this function would call itself endlessly. It
    // is a reference cast, so the fields of this very object are mapped.
    MapFields(map, static_cast<DovizizezAdadudiravar&>(notification));
    map("hustleNotificationType", notification.hustleNotificationType);
}

void MapFields(FieldMapper& map, ClubNotification& notification) {
    MapFields(map, static_cast<DovizizezAdadudiravar&>(notification));
    map("clubNotificationType", notification.clubNotificationType);
    map("clubMissionRewardType", notification.clubMissionRewardType);
    map("playerId", notification.playerId);
    map("clubId", notification.clubId);
}

void MapFields(FieldMapper& map, FightNotification& notification) {
    MapFields(map, static_cast<DovizizezAdadudiravar&>(notification));
    map("opponentId", notification.opponentId);
    map("opponentUsername", notification.opponentUsername);
    map("opponentCountry", notification.opponentCountry);
    map("retaliated", notification.retaliated);
}

}  // namespace game

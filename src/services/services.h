#pragma once

#include "services/achievements/achievement_service.h"
#include "services/adverts/advert_service.h"
#include "services/auth/auth_client.h"
#include "services/database/database_client.h"
#include "services/http/http_client.h"
#include "services/notifications/notification_service.h"
#include "services/notifications/push_service.h"
#include "services/settings/settings_file.h"
#include "services/store/store_service.h"
#include "services/telemetry/analytics_service.h"
#include "services/telemetry/crash_report_service.h"

// Everything the game asks of the world outside it. These work on the main thread, for as long
// as the program's ServiceHub exists.
namespace services {

DatabaseClient& Database();
AuthClient& Auth();
HttpClient& Http();

AdvertService& Adverts();
StoreService& Store();
AchievementService& Achievements();
NotificationService& Notifications();
PushService& Push();
AnalyticsService& Analytics();
CrashReportService& CrashReports();

const SettingsFile& Settings();

// False while the backend cannot be reached. A connection still being made counts as reachable.
bool IsReachable();

}  // namespace services

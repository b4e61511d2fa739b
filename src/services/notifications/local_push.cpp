/*
 * Answers a subscription with a made-up token one frame later. The coroutine carries the owner's
 * life token, as the owner may be gone by then.
 */
#include "services/notifications/local_push.h"

#include "engine/tasks/waits.h"
#include "services/notify.h"

namespace services {

void LocalPush::Subscribe(const engine::Lifetime* owner, PushHandlers handlers) {
    DeliverToken(TokenOf(owner), std::move(handlers));
}

engine::Task<> LocalPush::DeliverToken(engine::LifeToken owner, PushHandlers handlers) {
    co_await engine::NextFrame();
    Notify(owner, handlers.tokenReceived, "local-" + deviceId());
}

}  // namespace services

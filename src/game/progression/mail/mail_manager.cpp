#include "game/progression/mail/mail_manager.h"

#include "engine/base/scope_exit.h"
#include "game/cloud/gateway/paths.h"
#include "game/cloud/gateway/progress_saves.h"
#include "game/cloud/load/load_manager.h"
#include "game/shell/bottom_bar/player_profile_visual_queue.h"

namespace game {

void MailManager::OnCreated() {
    LoadManager::WhenLoaded(this, [this] { Listen(); });
}

void MailManager::Listen() {
    const DatabasePath mailbox = RealtimeSaveManager::PlayerPath() / "mail";
    mailbox.Ref().OnChildAdded(this, [this](const services::Snapshot& record) {
        AddMail({FromJson<MailLoad>(record.RawJson()), record.Key()});
    });
}

void MailManager::AddMail(Mail mail) {
    const bool playerMail = mail.IsPlayerMail();
    lists[playerMail].push_back(std::move(mail));
    Changed(playerMail);
}

// The rewards and the deletion are saved in one frame, and the mail is deleted however the news of
// the rewards ends, once each of them is given, so that a mail is never lost nor paid twice.
void MailManager::Open(Mail mail) {
    const auto isIt = [&mail](const Mail& held) { return held.id == mail.id; };
    if (std::erase_if(lists[mail.IsPlayerMail()], isIt) == 0) {
        return;
    }
    const ScopeExit opened([this, &mail] {
        RealtimeSaveManager::DeleteMail(mail.id);
        Changed(mail.IsPlayerMail());
    });
    GiveEach(mail.contents);
}

void MailManager::Changed(bool playerMail) {
    PlayerProfileVisualQueue::instance->SetHasUnreadPlayerMail(!List(true).empty());
    PlayerProfileVisualQueue::instance->SetHasUnreadSystemMail(!List(false).empty());
    lastChanged = playerMail;
    OnListChanged.Raise(playerMail);
}

REGISTER_COMPONENT(MailManager);

}  // namespace game

#pragma once

#include <optional>

#include "game/prelude.h"
#include "game/progression/mail/mail.h"

namespace game {

// Follows the mailbox for as long as the main scene lives. A mail stays until it is opened.
class MailManager : public Component {
public:
    static inline Handle<MailManager> instance;

    using Component::Component;

    // The mail from players, or the game's own, in the order of arrival.
    const std::vector<Mail>& List(bool playerMail) const { return lists[playerMail]; }

    // Pays its rewards and deletes it.
    void Open(Mail mail);

    // With whether it was the list of player mail.
    Event<bool> OnListChanged;
    std::optional<bool> LastChanged() const { return lastChanged; }

private:
    void OnCreated() override;

    void Listen();
    void AddMail(Mail mail);
    void Changed(bool playerMail);

    std::array<std::vector<Mail>, 2> lists;
    std::optional<bool> lastChanged;
};

}  // namespace game

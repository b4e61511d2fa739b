#pragma once

#include <filesystem>
#include <string>

namespace backend {

struct Mail {
    std::string name;  // unique, and fit for a file name
    std::string to;
    std::string subject;
    std::string body;
};

// Hands mails to the operator's sendmail command or, without one, leaves them in a folder.
class Mailer {
public:
    Mailer(std::filesystem::path outbox, std::string sendmailCommand)
        : outbox(std::move(outbox)), sendmailCommand(std::move(sendmailCommand)) {}

    // Throws if the mail could not be handed over.
    void Send(const Mail& mail) const;

private:
    std::filesystem::path outbox;
    std::string sendmailCommand;
};

}  // namespace backend

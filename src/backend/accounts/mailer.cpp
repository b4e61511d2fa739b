/*
 * Turns a mail into text with headers, then either runs the sendmail command through the shell
 * with that text as its input, or writes it to an .eml file in the outbox. Both ways report plain
 * success or failure, which becomes one error for the caller. Sending blocks until the command has
 * exited.
 */
#include "backend/accounts/mailer.h"

#include "backend/error.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>

namespace backend {
namespace {

// The text, recipient included, goes to the command's input and never onto its command line. A file
// stands in for a pipe, which would kill us if the command left early.
bool RunWithInput(const std::string& command, const std::string& text) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> input(std::tmpfile(), std::fclose);
    // Seeking back also flushes the buffered text. The child shares this file's offset and would
    // otherwise start reading at the end.
    if (!input || std::fputs(text.c_str(), input.get()) < 0 ||
        std::fseek(input.get(), 0, SEEK_SET) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fileno(input.get()), STDIN_FILENO);
    const char* arguments[] = {"sh", "-c", command.c_str(), nullptr};
    pid_t child = 0;
    const int failure =
        posix_spawnp(&child, "sh", &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    // A failed spawn must not reach waitpid, where a child of 0 would mean any child of the
    // process group. A status of 0 means a normal exit with code 0; a signal's death counts as
    // failure.
    return failure == 0 && TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) == child && status == 0;
}

bool WritePrivately(const std::filesystem::path& file, const std::string& text) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream stream(file);
    using std::filesystem::perms;
    // The file is still empty here, so the text is written only once the permissions are narrowed.
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write, error);
    return !error && stream << text << std::flush;
}

}  // namespace

void Mailer::Send(const Mail& mail) const {
    const std::string text =
        fmt::format("To: {}\nSubject: {}\nContent-Type: text/plain; charset=utf-8\n\n{}\n", mail.to,
                    mail.subject, mail.body);
    const bool sent = sendmailCommand.empty()
                          ? !outbox.empty() && WritePrivately(outbox / (mail.name + ".eml"), text)
                          : RunWithInput(sendmailCommand, text);
    if (!sent) {
        throw Error(ErrorCode::Unavailable, "The mail could not be sent.");
    }
}

}  // namespace backend

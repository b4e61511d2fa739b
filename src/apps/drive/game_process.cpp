#include "apps/drive/game_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "apps/drive/failure.h"

namespace apps {
namespace {

constexpr int COULD_NOT_START = 127;

// Real time, and generous: a busy machine under the sanitizers is slow.
constexpr std::chrono::seconds LONGEST_ANSWER{120};

// Through the shell, so that TORCHTOWN_DRIVE_WRAPPER can put a debugger round the game.
[[noreturn]] void BecomeGame(int socket, const char* program) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(socket, Channel::GAME_END);
    fcntl(Channel::GAME_END, F_SETFD, 0);
    execl("/bin/sh", "sh", "-c", R"(exec $TORCHTOWN_DRIVE_WRAPPER "$0" --driven </dev/null)",
          program, nullptr);
    _exit(COULD_NOT_START);
}

}  // namespace

GameProcess::GameProcess() {
    const auto program =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "torchtown-dev";
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (id = fork()) < 0) {
        Fail("cannot start the game: {}", std::strerror(errno));
    }
    if (id == 0) {
        BecomeGame(ends[1], program.c_str());
    }
    close(ends[1]);
    channel = std::make_unique<Channel>(ends[0]);
}

GameProcess::~GameProcess() {
    if (id > 0) {
        kill(id, SIGKILL);
        AwaitExit();
    }
}

nlohmann::json GameProcess::Ask(const nlohmann::json& request) {
    if (id == 0) {
        Fail("the game is gone");
    }
    channel->Send(request);
    if (!channel->StirsWithin(LONGEST_ANSWER)) {
        // Unlike a kill, this leaves a core dump or a sanitizer's stack trace.
        kill(id, SIGABRT);
        Fail("the game hung, and was ended {}", AwaitExit());
    }
    auto answer = channel->Receive();
    if (!answer) {
        Fail("the game ended unasked {}", AwaitExit());
    }
    return std::move(*answer);
}

void GameProcess::Close() {
    channel.reset();
    if (const std::string trouble = AwaitExit(); !trouble.empty()) {
        Fail("the game closed {}", trouble);
    }
}

// How it ended; empty when all was well.
std::string GameProcess::AwaitExit() {
    int status = 0;
    waitpid(std::exchange(id, 0), &status, 0);
    if (WIFSIGNALED(status)) {
        return fmt::format("with a crash ({})", strsignal(WTERMSIG(status)));
    }
    return WEXITSTATUS(status) == 0 ? "" : fmt::format("with exit code {}", WEXITSTATUS(status));
}

}  // namespace apps

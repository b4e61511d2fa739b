#include "support/postgres_cluster.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <grp.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>
#include <utility>

namespace {

using namespace std::chrono_literals;

constexpr auto START_TIMEOUT = 60s;

// PostgreSQL refuses to run as root.
const passwd* OtherUser() {
    if (geteuid() != 0) {
        return nullptr;
    }
    const passwd* user = getpwnam("postgres");
    return user ? user : throw std::runtime_error("There is no postgres user; see packages.txt.");
}

// Below the ports that the system hands out, so that it is still free after a crash.
int FreePort() {
    std::random_device random;
    while (true) {
        const int port = std::uniform_int_distribution(10'000, 32'000)(random);
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        const bool isTaken =
            bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 &&
            errno == EADDRINUSE;
        close(probe);
        if (!isTaken) {
            return port;
        }
    }
}

}  // namespace

PostgresCluster::PostgresCluster(bool durable) : durable(durable) {
    std::string name = "/tmp/torchtown-postgres-XXXXXX";
    folder = mkdtemp(name.data());
    if (std::filesystem::exists(BLANK_CLUSTER)) {
        std::filesystem::copy(BLANK_CLUSTER, folder, std::filesystem::copy_options::recursive);
        HandOverFolder();
    } else {
        Initialise();
    }
    std::ifstream(folder / "password") >> password;
    port = FreePort();
    Start();
}

// initdb takes longer than most tests, so the build folder keeps a copy of what it has made.
void PostgresCluster::Initialise() {
    std::random_device random;
    std::ofstream(folder / "password") << fmt::format("{:x}{:x}{:x}", random(), random(), random());
    HandOverFolder();
    int status = -1;
    waitpid(Spawn("initdb", {"--pgdata=data", "--username=torchtown", "--pwfile=password",
                             "--auth=scram-sha-256", "--locale=C", "--encoding=UTF8", "--no-sync"}),
            &status, 0);
    if (status != 0) {
        Fail("initdb failed");
    }

    const std::string copy = fmt::format("{}-{}", BLANK_CLUSTER, getpid());
    std::filesystem::copy(folder, copy, std::filesystem::copy_options::recursive);
    std::error_code anotherWasFirst;
    std::filesystem::rename(copy, BLANK_CLUSTER, anotherWasFirst);
    std::filesystem::remove_all(copy);
}

void PostgresCluster::HandOverFolder() const {
    if (const passwd* user = OtherUser()) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            std::ignore = lchown(entry.path().c_str(), user->pw_uid, user->pw_gid);
        }
        std::ignore = lchown(folder.c_str(), user->pw_uid, user->pw_gid);
    }
}

PostgresCluster::~PostgresCluster() {
    Crash();
    std::error_code leftBehind;
    std::filesystem::remove_all(folder, leftBehind);
}

std::string PostgresCluster::Url() const {
    return fmt::format("postgresql://torchtown:{}@127.0.0.1:{}/postgres", password, port);
}

void PostgresCluster::Crash() {
    if (pid != 0) {
        kill(pid, SIGQUIT);
        waitpid(std::exchange(pid, 0), nullptr, 0);
    }
}

void PostgresCluster::Start() {
    pid = Spawn("postgres", {"-D", "data", "-h", "127.0.0.1", "-p", std::to_string(port), "-k", "",
                             durable ? "--fsync=on" : "--fsync=off"});
    const auto deadline = std::chrono::steady_clock::now() + START_TIMEOUT;
    while (PQping(Url().c_str()) != PQPING_OK) {
        if (waitpid(pid, nullptr, WNOHANG) != 0) {
            pid = 0;
            Fail("PostgreSQL stopped");
        }
        if (std::chrono::steady_clock::now() > deadline) {
            Crash();
            Fail("PostgreSQL does not answer");
        }
        std::this_thread::sleep_for(10ms);
    }
}

// The program ends with the thread that started it, also if the test is killed.
int PostgresCluster::Spawn(const std::string& program, std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), POSTGRES_PROGRAMS "/" + program);
    std::vector<char*> pointers;
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);
    const passwd* user = OtherUser();

    const int child = fork();
    if (child < 0) {
        Fail("Cannot start " + program);
    }
    if (child > 0) {
        return child;
    }
    const bool isRightUser = !user || (setgroups(0, nullptr) == 0 && setgid(user->pw_gid) == 0 &&
                                       setuid(user->pw_uid) == 0);
    if (isRightUser && chdir(folder.c_str()) == 0) {
        const int log = open("log", O_WRONLY | O_CREAT | O_APPEND, S_IRUSR | S_IWUSR);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        closefrom(STDERR_FILENO + 1);
        prctl(PR_SET_PDEATHSIG, SIGQUIT);
        execv(pointers[0], pointers.data());
    }
    _exit(EXIT_FAILURE);
}

void PostgresCluster::Fail(const std::string& what) const {
    std::ostringstream log;
    log << std::ifstream(folder / "log").rdbuf();
    throw std::runtime_error(fmt::format("{} (programs in {}, files in {}):\n{}", what,
                                         POSTGRES_PROGRAMS, folder.string(), log.str()));
}

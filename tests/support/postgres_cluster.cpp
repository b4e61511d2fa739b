/*
 * Runs a private PostgreSQL server as a child process. Construction fills a temporary folder, by
 * copying the blank cluster at BLANK_CLUSTER or by running initdb, then launches the server and
 * replaces the password that came with the copy. `pid` is what Launch, OwnSession and Crash share:
 * it tells this server from another on the same port, and zero means that there is no child to
 * stop. Failures go through Fail, which puts the log into the exception, so the folder has to
 * outlive them.
 */
#include "support/postgres_cluster.h"

#include "support/unused_port.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <grp.h>
#include <libpq-fe.h>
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

// Covers a whole Launch, with its retries on a taken port, not each attempt.
constexpr auto START_TIMEOUT = 60s;

// PostgreSQL refuses to run as root.
const passwd* OtherUser() {
    // Null means that the programs can run as the current user. The record belongs to the C
    // library and may be overwritten by a later lookup, so callers use it at once.
    if (geteuid() != 0) {
        return nullptr;
    }
    const passwd* user = getpwnam("postgres");
    return user ? user : throw std::runtime_error("There is no postgres user; see packages.txt.");
}

// The parent of a process, from the line that the system keeps on it.
int ParentOf(int process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string line;
    // Without such a process there is no file, the line stays empty and the result is 0.
    std::getline(stat, line);
    // The program's name comes first, in brackets, and may hold anything; then its state.
    const std::size_t afterName = line.rfind(')');
    char state = 0;
    int parent = 0;
    if (afterName != std::string::npos) {
        // From "42 (a) b) S 7 1" the last bracket leaves " S 7 1", so the state is S and the
        // parent 7.
        std::istringstream(line.substr(afterName + 1)) >> state >> parent;
    }
    return parent;
}

// Something else that listens on the port might never answer.
std::string Patient(const std::string& url) {
    // The limit is in seconds. Without it one connection attempt could block Launch for good, as
    // the deadline is looked at only between attempts.
    return url + "?connect_timeout=10";
}

// Launch passes the log's size from before an attempt, so that a complaint left by an earlier
// attempt is not taken for a new one. A file that does not exist gives an empty text.
std::string ReadFrom(const std::filesystem::path& file, std::uintmax_t offset) {
    std::ifstream in(file);
    in.seekg(static_cast<std::streamoff>(offset));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

PostgresCluster::PostgresCluster(bool durable, int wantedPort) : durable(durable) {
    std::string name = "/tmp/torchtown-postgres-XXXXXX";
    folder = mkdtemp(name.data());
    // What it has written so far is gone with it; the complaint holds the log.
    try {
        Make(wantedPort);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so its work is done
        // here. The error code keeps a failed removal from replacing the exception that is on its
        // way.
        Crash();
        std::error_code leftBehind;
        std::filesystem::remove_all(folder, leftBehind);
        throw;
    }
}

void PostgresCluster::Make(int wantedPort) {
    if (std::filesystem::exists(BLANK_CLUSTER)) {
        std::filesystem::copy(BLANK_CLUSTER, folder, std::filesystem::copy_options::recursive);
        // The copy belongs to the user who runs the test; as root, that is not the user that the
        // server runs as.
        HandOverFolder();
    } else {
        Initialise();
    }
    // Initialise writes this file before the blank cluster is copied, so it is there on both
    // paths. Url needs the password before the first launch.
    std::ifstream(folder / "password") >> password;
    port = wantedPort != 0 ? wantedPort : UnusedPort();
    // The port was at most probed, not held, so another program can still take it before the
    // server binds it.
    Launch(true);

    // Every copy begins with the same password, which would let a test that reached another
    // program's server by mistake go on there unawares.
    std::random_device random;
    // Hexadecimal digits need no escaping, neither in the SQL below nor in the URL.
    const std::string own = fmt::format("{:x}{:x}{:x}{:x}", random(), random(), random(), random());
    std::string reason;
    pg_conn* session = OwnSession(reason);
    if (!session) {
        Crash();
        Fail("PostgreSQL is gone: " + reason);
    }
    PGresult* changed =
        PQexec(session, fmt::format("ALTER ROLE torchtown PASSWORD '{}'", own).c_str());
    // Copied now, because the session owns the message and frees it in PQfinish.
    reason = PQerrorMessage(session);
    const bool hasChanged = PQresultStatus(changed) == PGRES_COMMAND_OK;
    PQclear(changed);
    PQfinish(session);
    if (!hasChanged) {
        Crash();
        Fail("The password cannot be changed: " + reason);
    }
    // Set only after the change has succeeded, since Url has to give the old password until then.
    password = own;
}

// initdb takes longer than most tests, so the build folder keeps a copy of what it has made.
void PostgresCluster::Initialise() {
    std::random_device random;
    std::ofstream(folder / "password") << fmt::format("{:x}{:x}{:x}", random(), random(), random());
    // After the password is written and before initdb starts, which as the other user must read
    // that file and create `data` beside it.
    HandOverFolder();
    int status = -1;
    waitpid(Spawn("initdb", {"--pgdata=data", "--username=torchtown", "--pwfile=password",
                             "--auth=scram-sha-256", "--locale=C", "--encoding=UTF8", "--no-sync"}),
            &status, 0);
    if (status != 0) {
        Fail("initdb failed");
    }

    // The copy is made under a name of this process's own and then renamed in one step, so that a
    // test process running alongside never finds a half-filled blank cluster.
    const std::string copy = fmt::format("{}-{}", BLANK_CLUSTER, getpid());
    std::filesystem::copy(folder, copy, std::filesystem::copy_options::recursive);
    std::error_code anotherWasFirst;
    std::filesystem::rename(copy, BLANK_CLUSTER, anotherWasFirst);
    // Removes the copy if the rename failed because another process had put its cluster there;
    // after a successful rename nothing is left under this name.
    std::filesystem::remove_all(copy);
}

void PostgresCluster::HandOverFolder() const {
    if (const passwd* user = OtherUser()) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            // Changes a symbolic link itself rather than what it points to. The iterator does not
            // yield the folder, which therefore follows on its own.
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
        // SIGQUIT makes PostgreSQL stop at once without a checkpoint. Waiting for it means that it
        // has ended when this returns, and the zeroed `pid` makes a second call harmless.
        kill(pid, SIGQUIT);
        waitpid(std::exchange(pid, 0), nullptr, 0);
    }
}

void PostgresCluster::Start() {
    Launch(false);
}

// Each round of the outer loop starts one server; the inner loop polls it until it answers, stops
// or runs out of time. Only a taken port leads to another round.
void PostgresCluster::Launch(bool mayMove) {
    const auto deadline = std::chrono::steady_clock::now() + START_TIMEOUT;
    const std::filesystem::path log = folder / "log";
    std::string reason = "it does not answer";
    while (true) {
        std::error_code noLogYet;
        const std::uintmax_t size = std::filesystem::file_size(log, noLogYet);
        const std::uintmax_t logged = noLogYet ? 0 : size;
        pid = Spawn("postgres", {"-D", "data", "-h", "127.0.0.1", "-p", std::to_string(port), "-k",
                                 "", durable ? "--fsync=on" : "--fsync=off"});
        bool isPortTaken = false;
        while (!isPortTaken) {
            if (waitpid(pid, nullptr, WNOHANG) != 0) {
                // The child has been reaped and its number may be given to another process, so
                // Crash must no longer signal it.
                pid = 0;
                isPortTaken = ReadFrom(log, logged).find("could not create any TCP/IP sockets") !=
                              std::string::npos;
                if (!isPortTaken) {
                    Fail("PostgreSQL stopped");
                }
            } else if (std::chrono::steady_clock::now() > deadline) {
                Crash();
                Fail(fmt::format("PostgreSQL does not answer on port {}: {}", port, reason));
            } else if (PQping(Patient(Url()).c_str()) == PQPING_OK) {
                if (pg_conn* session = OwnSession(reason)) {
                    PQfinish(session);
                    return;
                }
            }
            std::this_thread::sleep_for(10ms);
        }
        if (std::chrono::steady_clock::now() > deadline) {
            Fail(fmt::format("Port {} stayed taken", port));
        }
        if (mayMove) {
            port = UnusedPort();
        } else {
            std::this_thread::sleep_for(100ms);
        }
    }
}

pg_conn* PostgresCluster::OwnSession(std::string& reason) const {
    pg_conn* session = PQconnectdb(Patient(Url()).c_str());
    if (PQstatus(session) != CONNECTION_OK) {
        reason = PQerrorMessage(session);
        PQfinish(session);
        return nullptr;
    }
    // PostgreSQL serves each session in a child of its main process, so the parent of the process
    // named here has to be `pid`. If the main process is 4300, a session served by 4321 is ours
    // only if 4321's parent is 4300.
    PGresult* result = PQexec(session, "SELECT pg_backend_pid()");
    const int process =
        PQresultStatus(result) == PGRES_TUPLES_OK ? std::atoi(PQgetvalue(result, 0, 0)) : 0;
    PQclear(result);
    const int server = ParentOf(process);
    if (process == 0 || server != pid) {
        reason = fmt::format("the server that answers is process {}, not {}", server, pid);
        PQfinish(session);
        return nullptr;
    }
    return session;
}

// The program ends with the thread that started it, also if the test is killed.
int PostgresCluster::Spawn(const std::string& program, std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), POSTGRES_PROGRAMS "/" + program);
    // The pointers lead into the strings of `arguments`, which must not change from here on.
    std::vector<char*> pointers;
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);
    // Looked up before the fork, so that a missing user throws in the test and not in the child.
    const passwd* user = OtherUser();

    const int child = fork();
    if (child < 0) {
        Fail("Cannot start " + program);
    }
    if (child > 0) {
        return child;
    }
    // The groups go first, because after setuid the process may no longer change them.
    const bool isRightUser = !user || (setgroups(0, nullptr) == 0 && setgid(user->pw_gid) == 0 &&
                                       setuid(user->pw_uid) == 0);
    if (isRightUser && chdir(folder.c_str()) == 0) {
        const int log = open("log", O_WRONLY | O_CREAT | O_APPEND, S_IRUSR | S_IWUSR);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        closefrom(STDERR_FILENO + 1);
        // Has to follow the change of user, which clears this setting; execv keeps it.
        prctl(PR_SET_PDEATHSIG, SIGQUIT);
        execv(pointers[0], pointers.data());
    }
    // Ends the child without running the destructors and exit handlers that it inherited from the
    // test.
    _exit(EXIT_FAILURE);
}

void PostgresCluster::Fail(const std::string& what) const {
    std::ostringstream log;
    log << std::ifstream(folder / "log").rdbuf();
    throw std::runtime_error(fmt::format("{} (programs in {}, files in {}):\n{}", what,
                                         POSTGRES_PROGRAMS, folder.string(), log.str()));
}

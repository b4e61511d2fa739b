#include "backend/storage/postgres_connection.h"

#include "backend/error.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <libpq-fe.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <exception>
#include <memory>

namespace backend {
namespace {

constexpr int BINARY = 1;
constexpr std::uint32_t NULL_LENGTH = 0xffffffff;

// How the SQLSTATEs begin that say "not now" rather than "not this": a broken connection, a
// shutdown, a server that has become a standby, and a lock that was not given up in time.
constexpr std::string_view OUTAGES[] = {"08", "57", "25006", "55P03"};

template <typename Unsigned>
void AppendBigEndian(std::string& bytes, Unsigned number) {
    for (int shift = 8 * (sizeof(number) - 1); shift >= 0; shift -= 8) {
        bytes += static_cast<char>(number >> shift);
    }
}

std::string_view FirstLine(const char* text) {
    const std::string_view all = text ? text : "";
    return all.substr(0, all.find('\n'));
}

std::string_view Column(const PGresult* result, int row, int column) {
    if (column >= PQnfields(result)) {
        return {};
    }
    return {PQgetvalue(result, row, column),
            static_cast<std::size_t>(PQgetlength(result, row, column))};
}

// A socket file, or an address that never leaves the machine.
bool IsOnThisMachine(std::string_view host) {
    if (host.empty() || host.starts_with('/') || host.starts_with('@') || host == "localhost") {
        return true;
    }
    const std::string text(host);
    in_addr ipv4{};
    in6_addr ipv6{};
    if (inet_pton(AF_INET, text.c_str(), &ipv4) == 1) {
        return (ntohl(ipv4.s_addr) >> 24) == 127;
    }
    return inet_pton(AF_INET6, text.c_str(), &ipv6) == 1 && IN6_IS_ADDR_LOOPBACK(&ipv6);
}

}  // namespace

std::string PostgresTlsMode(const std::string& url) {
    // libpq's own complaint would quote the address, password and all.
    const std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> parsed(
        PQconninfoParse(url.c_str(), nullptr), PQconninfoFree);
    if (!parsed) {
        throw Error(ErrorCode::Invalid, "The database's address is not a postgresql:// URL.");
    }
    std::string_view hosts;
    std::string_view addresses;
    for (const PQconninfoOption* option = parsed.get(); option->keyword; ++option) {
        const std::string_view keyword = option->keyword;
        const std::string_view value = option->val ? option->val : "";
        if (keyword == "sslmode" && !value.empty()) {
            return {};
        }
        if (keyword == "host") {
            hosts = value;
        } else if (keyword == "hostaddr") {
            addresses = value;
        }
    }
    const auto fromEnvironment = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string_view(value ? value : "");
    };
    if (!fromEnvironment("PGSSLMODE").empty()) {
        return {};
    }
    hosts = hosts.empty() ? fromEnvironment("PGHOST") : hosts;
    addresses = addresses.empty() ? fromEnvironment("PGHOSTADDR") : addresses;
    // A numeric address is where libpq connects; the name is then only what the certificate shows.
    std::string_view rest = addresses.empty() ? hosts : addresses;
    bool isLocal = true;
    do {
        const std::size_t comma = rest.find(',');
        isLocal = isLocal && IsOnThisMachine(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? "" : rest.substr(comma + 1);
    } while (!rest.empty());
    return isLocal ? "" : "verify-full";
}

std::string PostgresInteger(std::int64_t number) {
    std::string bytes;
    AppendBigEndian(bytes, static_cast<std::uint64_t>(number));
    return bytes;
}

std::string PostgresDouble(double number) {
    return PostgresInteger(std::bit_cast<std::int64_t>(number));
}

std::int64_t FromPostgresInteger(std::string_view bytes) {
    std::uint64_t number = 0;
    for (const unsigned char byte : bytes) {
        number = number << 8 | byte;
    }
    return static_cast<std::int64_t>(number);
}

void PostgresArray::Add(std::string_view element) {
    AppendBigEndian(elements, static_cast<std::uint32_t>(element.size()));
    elements += element;
    ++count;
}

void PostgresArray::AddNull() {
    AppendBigEndian(elements, NULL_LENGTH);
    ++count;
}

std::string PostgresArray::Encoded() const {
    constexpr std::uint32_t DIMENSIONS = 1;
    constexpr std::uint32_t MAY_HOLD_NULLS = 1;
    constexpr std::uint32_t FIRST_INDEX = 1;
    std::string bytes;
    for (const std::uint32_t field :
         {DIMENSIONS, MAY_HOLD_NULLS, static_cast<std::uint32_t>(type), count, FIRST_INDEX}) {
        AppendBigEndian(bytes, field);
    }
    return bytes + elements;
}

void PostgresConnection::Open() {
    Close();
    // A password or the players' data only cross a network to a server that proves its name.
    const std::string tlsMode = PostgresTlsMode(url);
    // The address comes last, so that it can overrule the rest.
    std::vector<const char*> keys = {"application_name", "connect_timeout", "tcp_user_timeout",
                                     "keepalives_idle", "target_session_attrs"};
    std::vector<const char*> values = {"torchtown", "3", "15000", "10", "read-write"};
    if (!tlsMode.empty()) {
        keys.push_back("sslmode");
        values.push_back(tlsMode.c_str());
    }
    keys.insert(keys.end(), {"dbname", nullptr});
    values.insert(values.end(), {url.c_str(), nullptr});
    connection.reset(PQconnectdbParams(keys.data(), values.data(), true));
    if (PQstatus(connection.get()) != CONNECTION_OK) {
        Lose();
    }
    // Whatever matters also fails a statement, and notices would break the log's form.
    PQsetNoticeProcessor(
        connection.get(), [](void*, const char*) {}, nullptr);
}

void PostgresConnection::Close() {
    connection.reset();
    statementNames.clear();
    awaited.clear();
}

void PostgresConnection::RunScript(const char* sql) {
    Wait();
    Checked(PQexec(Session(), sql));
}

void PostgresConnection::Run(const char* sql, std::initializer_list<std::string_view> arguments,
                             const OnRow& onRow) {
    Send(sql, arguments, onRow);
    Wait();
}

void PostgresConnection::Send(const char* sql, std::initializer_list<std::string_view> arguments,
                              OnRow onRow) {
    std::vector<const char*> values;
    std::vector<int> lengths;
    for (const std::string_view argument : arguments) {
        // A null pointer would bind NULL rather than no bytes.
        values.push_back(argument.empty() ? "" : argument.data());
        lengths.push_back(static_cast<int>(argument.size()));
    }
    const std::vector<int> formats(values.size(), BINARY);
    pg_conn* session = Pipeline();
    const std::string& name = Prepared(sql);
    // The arguments are copied into the message here, so they need not outlive the call.
    if (!PQsendQueryPrepared(session, name.c_str(), static_cast<int>(values.size()), values.data(),
                             lengths.data(), formats.data(), BINARY)) {
        Lose();
    }
    awaited.push_back({.onRow = std::move(onRow)});
}

// The server answers each statement in the order sent, and skips all after a failure until the
// point where the client waits. The first failure is thrown once every answer has been read, so
// that the session is left ready for the next statement.
void PostgresConnection::Wait() {
    if (awaited.empty()) {
        return;
    }
    pg_conn* session = Session();
    if (!PQpipelineSync(session)) {
        Lose();
    }
    Result failure;
    std::exception_ptr thrown;
    for (const Awaited& expected : std::exchange(awaited, {})) {
        Result result(PQgetResult(session));
        if (!result) {
            Lose();
        }
        const ExecStatusType status = PQresultStatus(result.get());
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            if (expected.preparing) {
                statementNames.erase(expected.preparing);
            }
            if (!failure) {
                failure = std::move(result);
            }
        } else if (expected.onRow && !thrown) {
            try {
                for (int row = 0; row < PQntuples(result.get()); ++row) {
                    expected.onRow(Column(result.get(), row, 0), Column(result.get(), row, 1));
                }
            } catch (...) {
                thrown = std::current_exception();
            }
        }
        // Each statement's answers end with none.
        while (Result(PQgetResult(session))) {
        }
    }
    const Result synced(PQgetResult(session));
    if (PQresultStatus(synced.get()) != PGRES_PIPELINE_SYNC || !PQexitPipelineMode(session)) {
        Lose();
    }
    if (failure) {
        Checked(failure.release());
    }
    if (thrown) {
        std::rethrow_exception(thrown);
    }
}

// While statements are on their way, the server itself skips the rest of a failed transaction.
bool PostgresConnection::CanCommit() const {
    const PGTransactionStatusType status = PQtransactionStatus(connection.get());
    return status == PQTRANS_INTRANS || (status == PQTRANS_ACTIVE && !awaited.empty());
}

std::vector<std::string> PostgresConnection::TakeNotifications(int sibling) {
    if (!PQconsumeInput(Session())) {
        Lose();
    }
    std::vector<std::string> payloads;
    while (PGnotify* notification = PQnotifies(Session())) {
        if (notification->be_pid != PQbackendPID(Session()) && notification->be_pid != sibling) {
            payloads.emplace_back(notification->extra);
        }
        PQfreemem(notification);
    }
    return payloads;
}

int PostgresConnection::SessionId() const {
    return PQbackendPID(Session());
}

pg_conn* PostgresConnection::Session() const {
    if (!connection) {
        throw Error(ErrorCode::Unavailable, "The database cannot be reached.");
    }
    return connection.get();
}

pg_conn* PostgresConnection::Pipeline() {
    pg_conn* session = Session();
    if (PQpipelineStatus(session) == PQ_PIPELINE_OFF && !PQenterPipelineMode(session)) {
        Lose();
    }
    return session;
}

// A name is never used twice, as one that failed to be prepared may still exist on the server.
const std::string& PostgresConnection::Prepared(const char* sql) {
    if (const auto known = statementNames.find(sql); known != statementNames.end()) {
        return known->second;
    }
    std::string name = fmt::format("s{}", ++statementsPrepared);
    if (!PQsendPrepare(Pipeline(), name.c_str(), sql, 0, nullptr)) {
        Lose();
    }
    awaited.push_back({.preparing = sql});
    return statementNames[sql] = std::move(name);
}

PostgresConnection::Result PostgresConnection::Checked(pg_result* returned) {
    Result result(returned);
    const ExecStatusType status = PQresultStatus(returned);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
        return result;
    }
    const std::string_view state = FirstLine(PQresultErrorField(returned, PG_DIAG_SQLSTATE));
    if (state.empty() || PQstatus(Session()) != CONNECTION_OK ||
        std::ranges::any_of(OUTAGES, [&](auto outage) { return state.starts_with(outage); })) {
        Lose();
    }
    throw Error(ErrorCode::Unavailable,
                fmt::format("The database failed: {}.",
                            FirstLine(PQresultErrorField(returned, PG_DIAG_MESSAGE_PRIMARY))));
}

void PostgresConnection::Lose() {
    const std::string message = fmt::format("The database cannot be reached: {}",
                                            FirstLine(PQerrorMessage(connection.get())));
    Close();
    throw Error(ErrorCode::Unavailable, message);
}

void PostgresConnection::Free::operator()(pg_conn* connection) const {
    PQfinish(connection);
}

void PostgresConnection::Free::operator()(pg_result* result) const {
    PQclear(result);
}

}  // namespace backend

#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct pg_conn;
struct pg_result;

namespace backend {

// Numbers as PostgreSQL takes a bigint and a double precision, and gives a bigint.
std::string PostgresInteger(std::int64_t number);
std::string PostgresDouble(double number);
std::int64_t FromPostgresInteger(std::string_view bytes);

// "verify-full" for an address that leaves this machine and names no `sslmode` of its own (nor
// does PGSSLMODE), or else empty. Throws for what is not a postgresql:// address.
std::string PostgresTlsMode(const std::string& url);

// A list that is bound as one argument.
class PostgresArray {
public:
    // The values are the ids of the types in PostgreSQL's catalogue.
    enum class Of : std::uint32_t { Bytes = 17, Integers = 20, Texts = 25, Doubles = 701 };

    explicit PostgresArray(Of type) : type(type) {}

    void Add(std::string_view element);
    void AddNull();
    std::string Encoded() const;

private:
    Of type;
    std::uint32_t count = 0;
    std::string elements;
};

// A session with PostgreSQL that runs prepared statements and throws their failures as `Error`.
// Arguments and columns travel in binary form, and never become part of a statement's text.
// Statements whose answers nobody waits for go out at once, and their answers are read with those
// of the next statement that is waited for, so that they share its trip to the server.
class PostgresConnection {
public:
    // Takes a row's first two columns.
    using OnRow = std::function<void(std::string_view, std::string_view)>;

    explicit PostgresConnection(std::string url) : url(std::move(url)) {}

    // The session closes by itself after a failure that is the server's and not the statement's.
    void Open();
    void Close();
    bool IsOpen() const { return connection != nullptr; }

    // Several statements without arguments, in one trip, after those that were sent.
    void RunScript(const char* sql);
    // `sql` must be a literal: its address is what its prepared statement is kept under.
    void Run(const char* sql, std::initializer_list<std::string_view> arguments,
             const OnRow& onRow = {});
    // Sends a statement without waiting for it: its rows go to `onRow` at the next wait. What it
    // fails with, and what the server skips after that until then, is thrown by that wait.
    void Send(const char* sql, std::initializer_list<std::string_view> arguments, OnRow onRow = {});
    // Waits for all that was sent.
    void Wait();
    // Whether a transaction is open and none of its statements has failed, as far as has been
    // waited for.
    bool CanCommit() const;

    // What other sessions than `sibling` have sent to the channels that this one listens on. Does
    // not wait.
    std::vector<std::string> TakeNotifications(int sibling = 0);
    // The server's number for the session.
    int SessionId() const;

private:
    struct Free {
        void operator()(pg_conn* connection) const;
        void operator()(pg_result* result) const;
    };
    using Result = std::unique_ptr<pg_result, Free>;

    // What is to come back for something that was sent.
    struct Awaited {
        const char* preparing = nullptr;  // the statement that it prepares, if it does
        OnRow onRow;
    };

    pg_conn* Session() const;
    pg_conn* Pipeline();
    const std::string& Prepared(const char* sql);
    Result Checked(pg_result* result);
    [[noreturn]] void Lose();

    std::string url;
    std::unique_ptr<pg_conn, Free> connection;
    std::unordered_map<const char*, std::string> statementNames;
    int statementsPrepared = 0;
    std::vector<Awaited> awaited;
};

}  // namespace backend

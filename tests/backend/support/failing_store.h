#pragma once

#include "backend/storage/postgres_connection.h"

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <sstream>
#include <string>

namespace backend::test {

// How many lines of `text` hold `part`.
inline int LinesWith(const std::string& text, std::string_view part) {
    int count = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        count += line.find(part) != std::string::npos ? 1 : 0;
    }
    return count;
}

// What the backend logs while it lives.
class LogCapture {
public:
    LogCapture() : sink(std::make_shared<spdlog::sinks::ostream_sink_mt>(text)) {
        spdlog::default_logger()->sinks().push_back(sink);
    }
    LogCapture(const LogCapture&) = delete;
    ~LogCapture() { std::erase(spdlog::default_logger()->sinks(), sink); }

    std::string Text() const { return text.str(); }
    int Lines(std::string_view part) const { return LinesWith(text.str(), part); }

private:
    std::ostringstream text;
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> sink;
};

// Makes every commit of a PostgreSQL database fail while it is on, as a database that raises at
// each commit would, with all its sessions left open. Needs the backend's tables to be there.
class FailingCommits {
public:
    explicit FailingCommits(const std::string& url) : connection(url) {
        connection.Open();
        connection.RunScript(
            "CREATE TABLE IF NOT EXISTS commits_fail (is_on boolean NOT NULL);"
            "CREATE OR REPLACE FUNCTION fail_commit() RETURNS trigger LANGUAGE plpgsql AS $$"
            " BEGIN IF EXISTS (SELECT FROM commits_fail WHERE is_on) THEN"
            " RAISE EXCEPTION 'The test fails this commit'; END IF; RETURN NULL; END $$;"
            "CREATE OR REPLACE FUNCTION note_leaf() RETURNS trigger LANGUAGE plpgsql AS $$"
            " BEGIN INSERT INTO leaf_history (code, value) VALUES (NEW.code, NEW.value);"
            " RETURN NULL; END $$;"
            "CREATE TABLE IF NOT EXISTS leaf_history (at bigserial PRIMARY KEY, code bytea, "
            "value bytea);"
            "DROP TRIGGER IF EXISTS fail_commit ON leaves;"
            "CREATE CONSTRAINT TRIGGER fail_commit AFTER INSERT OR UPDATE OR DELETE ON leaves "
            "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION fail_commit();"
            "DROP TRIGGER IF EXISTS fail_commit ON records;"
            "CREATE CONSTRAINT TRIGGER fail_commit AFTER INSERT OR UPDATE OR DELETE ON records "
            "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION fail_commit();"
            "DROP TRIGGER IF EXISTS note_leaf ON leaves;"
            "CREATE TRIGGER note_leaf AFTER INSERT OR UPDATE ON leaves "
            "FOR EACH ROW EXECUTE FUNCTION note_leaf()");
    }

    void Start() {
        connection.RunScript("DELETE FROM commits_fail; INSERT INTO commits_fail VALUES (true)");
    }
    void Stop() { connection.RunScript("DELETE FROM commits_fail"); }

    // The values that the leaf at `code` was given by the commits that were made, in their order.
    std::vector<std::string> History(const std::string& code) {
        std::vector<std::string> values;
        connection.Run(
            "SELECT value, at FROM leaf_history WHERE code = $1 ORDER BY at", {code},
            [&](std::string_view value, std::string_view) { values.emplace_back(value); });
        return values;
    }

private:
    PostgresConnection connection;
};

}  // namespace backend::test

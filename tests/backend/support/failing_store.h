#pragma once

#include "backend/storage/postgres_connection.h"

#include <string>
#include <vector>

namespace backend::test {

// Makes every commit of a PostgreSQL database fail while it is on, as a database that raises at
// each commit would, with all its sessions left open. Needs the backend's tables to be there.
class FailingCommits {
public:
    explicit FailingCommits(const std::string& url) : connection(url) {
        connection.Open();
        connection.RunScript(R"(
            CREATE TABLE IF NOT EXISTS commits_fail (is_on boolean NOT NULL);
            CREATE OR REPLACE FUNCTION fail_commit() RETURNS trigger LANGUAGE plpgsql AS $$
            BEGIN
                IF EXISTS (SELECT FROM commits_fail WHERE is_on) THEN
                    RAISE EXCEPTION 'The test fails this commit';
                END IF;
                RETURN NULL;
            END $$;
            DROP TRIGGER IF EXISTS fail_commit ON leaves;
            CREATE CONSTRAINT TRIGGER fail_commit AFTER INSERT OR UPDATE OR DELETE ON leaves
                DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION fail_commit();
            DROP TRIGGER IF EXISTS fail_commit ON records;
            CREATE CONSTRAINT TRIGGER fail_commit AFTER INSERT OR UPDATE OR DELETE ON records
                DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION fail_commit();

            CREATE TABLE IF NOT EXISTS leaf_history (
                at bigserial PRIMARY KEY, code bytea, value bytea);
            CREATE OR REPLACE FUNCTION note_leaf() RETURNS trigger LANGUAGE plpgsql AS $$
            BEGIN
                INSERT INTO leaf_history (code, value) VALUES (NEW.code, NEW.value);
                RETURN NULL;
            END $$;
            DROP TRIGGER IF EXISTS note_leaf ON leaves;
            CREATE TRIGGER note_leaf AFTER INSERT OR UPDATE ON leaves
                FOR EACH ROW EXECUTE FUNCTION note_leaf();
        )");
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

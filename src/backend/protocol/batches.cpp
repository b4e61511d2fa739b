#include "backend/protocol/batches.h"

#include "backend/durations.h"
#include "backend/error.h"
#include "backend/functions/consequences.h"
#include "backend/protocol/reads.h"
#include "backend/rules/rules.h"
#include "backend/tree/database.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace backend {
namespace {

constexpr std::size_t MAX_STREAM_BYTES = 64;
constexpr std::size_t MAX_WRITES = 20'000;
constexpr std::int64_t STREAM_LIFE_MS = 30 * DAY_MS;
constexpr std::size_t REMEMBERED_SETBACKS = 32;
constexpr const char* LEFT_BEHIND =
    "This device does not hold the player's town: a load must take it before it writes.";

// How far a client's stream of batches has come, and which of its latest did not go through whole,
// so that a batch that is sent again gets the answer that it got before.
class StreamLog {
public:
    StreamLog(Database& database, std::string key)
        : database(database), key(std::move(key)), log(database.Record(this->key)) {}

    std::int64_t LastSeq() const { return IntegerOf(ChildOf(log, "seq")).value_or(0); }

    Json RefusalsOf(std::int64_t seq) const {
        for (const Json& setback : ChildOf(log, "setbacks")) {
            if (setback.at("from") > seq || setback.at("to") < seq) {
                continue;
            }
            if (setback.contains("denied")) {
                throw Error(ErrorCode::Denied, setback.at("denied").get<std::string>());
            }
            // It was passed over, in the account's log, by a later batch: sent under another
            // account, say. Applied now, it would come after what was sent after it.
            if (!setback.contains("refused")) {
                throw Error(ErrorCode::Invalid, "A later batch was applied before this one.");
            }
            return setback.at("refused");
        }
        return Json::array();
    }

    void Advance(std::int64_t seq, const Json& refused) {
        PassOverUpTo(seq);
        if (!refused.empty()) {
            Remember({{"from", seq}, {"to", seq}, {"refused", refused}});
        }
        Keep(seq);
    }

    // The batch was refused whole, and is answered so whenever it is sent again. A device left
    // behind may send many such in a row: they share one entry, so that the log forgets none of
    // the batches that it applied.
    void Deny(std::int64_t seq, const std::string& reason) {
        PassOverUpTo(seq);
        Json& setbacks = log["setbacks"];
        if (!setbacks.empty() && setbacks.back().value("denied", "") == reason &&
            setbacks.back().at("to") == seq - 1) {
            setbacks.back()["to"] = seq;
        } else {
            Remember({{"from", seq}, {"to", seq}, {"denied", reason}});
        }
        Keep(seq);
    }

private:
    void PassOverUpTo(std::int64_t seq) {
        if (seq - 1 > LastSeq()) {
            Remember({{"from", LastSeq() + 1}, {"to", seq - 1}});
        }
    }

    void Keep(std::int64_t seq) {
        log["seq"] = seq;
        database.SetRecord(key, log, database.Now() + STREAM_LIFE_MS);
    }

    void Remember(Json setback) {
        Json& setbacks = log["setbacks"];
        setbacks.push_back(std::move(setback));
        if (setbacks.size() > REMEMBERED_SETBACKS) {
            setbacks.erase(0);
        }
    }

    Database& database;
    std::string key;
    Json log;
};

void ApplyWrite(Database& database, const std::string& uid, const std::string& stream,
                const Json& write, const std::optional<Path>& readAhead, std::int64_t now) {
    std::optional<Path> readNow;
    if (!readAhead) {
        readNow.emplace(TextField(write, "path"));
    }
    const Path& path = readAhead ? *readAhead : *readNow;
    const auto add = write.find("add");
    const auto given = write.find("value");
    const bool adds = add != write.end();
    if (adds == (given != write.end())) {
        throw Error(ErrorCode::Invalid, "A write has either \"value\" or \"add\".");
    }
    Json value =
        adds ? ToStored(Sum(database.Leaf(path), *add), path, now) : ToStored(*given, path, now);
    KeepBan(database, path, value);
    if (!MayWrite(database, uid, path, value, stream)) {
        throw Error(ErrorCode::Denied, fmt::format("You may not write that to {}.", path.Text()));
    }
    SetWithConsequences(database, uid, path, value);
}

Json ApplyWrites(Database& database, const std::string& uid, const std::string& stream,
                 const Json& writes, const WritePaths* paths) {
    const std::int64_t now = database.Now();
    const std::optional<Path> none;
    Json refused = Json::array();
    for (std::size_t index = 0; index < writes.size(); ++index) {
        const std::optional<Path>& path = paths && index < paths->size() ? (*paths)[index] : none;
        try {
            database.Atomically(
                [&] { ApplyWrite(database, uid, stream, writes[index], path, now); });
        } catch (const Error& error) {
            if (error.code == ErrorCode::Unavailable) {
                throw;
            }
            refused.push_back(
                {{"index", index}, {"code", NameOf(error.code)}, {"message", error.what()}});
        }
    }
    return refused;
}

// A load takes the player's town in the batch that writes its own stream to TownHolders. That
// write cannot be refused, so the whole batch is the new holder's, from its first write on.
bool TakesTheTown(const std::string& uid, const std::string& stream, const Json& writes,
                  const WritePaths* paths) {
    for (std::size_t index = 0; index < writes.size(); ++index) {
        const Json& write = writes[index];
        if (!write.is_object() || write.contains("add") || ChildOf(write, "value") != stream) {
            continue;
        }
        std::optional<Path> path = paths && index < paths->size() ? (*paths)[index] : std::nullopt;
        try {
            if (!path) {
                path.emplace(TextField(write, "path"));
            }
        } catch (const Error&) {
            continue;
        }
        if (path->Depth() == 2 && (*path)[0] == "TownHolders" && (*path)[1] == uid) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string StreamLogKey(const std::string& uid, const Json& request) {
    return fmt::format("stream/{}/{}", uid,
                       TextOf(ChildOf(request, "stream")).substr(0, MAX_STREAM_BYTES));
}

WritePaths ReadWritePaths(const Json& request) noexcept {
    WritePaths paths;
    const Json& writes = ChildOf(request, "writes");
    if (!writes.is_array() || writes.size() > MAX_WRITES) {
        return paths;
    }
    for (const Json& write : writes) {
        try {
            paths.emplace_back(Path(TextField(write, "path")));
        } catch (const std::exception&) {
            paths.emplace_back();
        }
    }
    return paths;
}

Json ApplyBatch(Database& database, const std::string& uid, const Json& request,
                const WritePaths* paths) {
    const std::string stream = TextField(request, "stream");
    const std::int64_t seq = IntegerField(request, "seq");
    const Json& writes = ChildOf(request, "writes");
    if (stream.empty() || stream.size() > MAX_STREAM_BYTES || seq < 1) {
        throw Error(ErrorCode::Invalid, "A batch needs the stream from hello, and a seq from 1.");
    }
    if (!writes.is_array() || writes.size() > MAX_WRITES) {
        throw Error(ErrorCode::Invalid,
                    fmt::format("\"writes\" must be a list of at most {}.", MAX_WRITES));
    }

    Json refused;
    bool isDenied = false;
    database.Atomically([&] {
        StreamLog log(database, StreamLogKey(uid, request));
        if (seq <= log.LastSeq()) {
            refused = log.RefusalsOf(seq);
        } else if (!TakesTheTown(uid, stream, writes, paths) &&
                   IsLeftBehind(database, uid, stream)) {
            isDenied = true;
            log.Deny(seq, LEFT_BEHIND);
        } else {
            refused = ApplyWrites(database, uid, stream, writes, paths);
            log.Advance(seq, refused);
        }
    });
    // After the transaction, which keeps the refusal in the log.
    if (isDenied) {
        throw Error(ErrorCode::Denied, LEFT_BEHIND);
    }
    return refused;
}

}  // namespace backend

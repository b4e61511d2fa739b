/*
 * Pushes database changes to the clients that watch them. A listener registers itself under its
 * path on construction and takes itself out on destruction, so the registry holds bare pointers
 * and owns no listener. Notify gathers the listeners that the changed paths concern, then has them
 * refresh: each checks that it may read, reads the data again, and sends what differs from the
 * digests it kept.
 */
#include "backend/protocol/listeners.h"

#include "backend/rules/rules.h"
#include "backend/tree/database.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

namespace backend {
namespace {

std::size_t Digest(const Json& value) {
    return std::hash<std::string>()(CompactText(value));
}

}  // namespace

Listener::Listener(Listeners& registry, Settings settings)
    : registry(registry), settings(std::move(settings)), serial(++registry.lastSerial) {
    registry.byCode[this->settings.read.path.Code()][serial] = this;
}

Listener::~Listener() {
    const auto watchers = registry.byCode.find(settings.read.path.Code());
    watchers->second.erase(serial);
    if (watchers->second.empty()) {
        registry.byCode.erase(watchers);
    }
    registry.silenced.erase(this);
}

void Listener::Refresh(const std::set<std::string, KeyOrder>* touched) {
    // The exchange leaves inDoubt set until the end, so a refresh that is silenced or throws makes
    // the next one look at everything. Under a query, a change to one child may shift which others
    // are picked, so the touched keys are not enough.
    const bool narrow = !std::exchange(inDoubt, true) && touched && !settings.read.query;
    if (!settings.mayRead()) {
        registry.silenced.insert(this);
        return;
    }
    registry.silenced.erase(this);
    if (settings.kind == ListenerKind::Value) {
        RefreshValue();
    } else if (narrow) {
        for (const std::string& key : *touched) {
            RefreshChild(key);
        }
    } else {
        RefreshAllChildren();
    }
    inDoubt = false;
}

void Listener::RefreshValue() {
    Json event = Answer(registry.database, settings.read);
    const std::size_t digest = Digest(event);
    // The digest is taken before the listener's id goes in. heardValue starts empty and so differs
    // from any digest: the first refresh sends even a null value.
    if (std::exchange(heardValue, digest) != digest) {
        event["listener"] = settings.id;
        settings.send(event);
    }
}

void Listener::RefreshAllChildren() {
    const std::vector<std::string> keys = PickedKeys(registry.database, settings.read);
    const std::set<std::string_view> present(keys.begin(), keys.end());
    // A child that has gone is forgotten, so if it comes back it counts as added again.
    std::erase_if(heardChildren, [&](const auto& heard) { return !present.contains(heard.first); });
    for (const std::string& key : keys) {
        // Most of a chat's window is old news, and need not be read again.
        if (settings.kind == ListenerKind::ChildChanged || !heardChildren.contains(key)) {
            RefreshChild(key);
        }
    }
}

void Listener::RefreshChild(const std::string& key) {
    Json value = registry.database.Get(settings.read.path / key, MAX_READ_LEAVES);
    if (value.is_null()) {
        heardChildren.erase(key);
        return;
    }
    const std::size_t digest = Digest(value);
    const auto [heard, added] = heardChildren.try_emplace(key, digest);
    // For a new child the digest was just stored, so this is false: a ChildChanged listener notes
    // its first sight of a child without sending it.
    const bool changed = std::exchange(heard->second, digest) != digest;
    if (settings.kind == ListenerKind::ChildAdded ? added : changed) {
        settings.send(
            {{"listener", settings.id}, {"key", key}, {"value", ToPresented(std::move(value))}});
    }
}

void Listeners::Notify(std::span<const std::string> changedCodes) {
    // Refreshing alters `silenced`, so all that is due is gathered first. Keyed by serial, a
    // listener that several changes concern is refreshed once.
    std::map<std::uint64_t, Due> due;
    for (const std::string& code : changedCodes) {
        Collect(code, due);
    }
    if (std::ranges::any_of(changedCodes,
                            [](std::string_view code) { return AffectsReadRights(code); })) {
        for (Listener* listener : silenced) {
            due[listener->serial] = {listener, true};
        }
    }
    for (const auto& [serial, entry] : due) {
        try {
            entry.listener->Refresh(entry.whole ? nullptr : &entry.children);
        } catch (const std::exception& error) {
            spdlog::error("A listener could not be refreshed: {}", error.what());
            if (!database.IsConnected()) {
                return;
            }
        }
    }
}

// Those that watch a node above the change hear which of its children changed; those that watch
// the node or below it hear of a change to all that they watch.
void Listeners::Collect(std::string_view changed, std::map<std::uint64_t, Due>& due) const {
    const auto add = [&](const std::map<std::uint64_t, Listener*>& watchers, const auto& note) {
        for (const auto& [serial, listener] : watchers) {
            Due& entry = due[serial];
            entry.listener = listener;
            note(entry);
        }
    };
    // For a change at a/b/c the root's watchers get a, those of a get b, and those of a/b get c.
    for (std::size_t length = 0, end = 0; (end = changed.find(KEY_END, length)) != changed.npos;) {
        const std::size_t next = end + 1;
        if (const auto above = byCode.find(changed.substr(0, length)); above != byCode.end()) {
            const std::string key = Path::FromCode(changed.substr(length, next - length))[0];
            add(above->second, [&](Due& entry) { entry.children.insert(key); });
        }
        length = next;
    }
    // The map is sorted, so the changed code and those that begin with it stand in one run from
    // here.
    for (auto below = byCode.lower_bound(changed);
         below != byCode.end() && below->first.starts_with(changed); ++below) {
        add(below->second, [](Due& entry) { entry.whole = true; });
    }
}

}  // namespace backend

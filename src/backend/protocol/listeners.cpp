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
    registry.byCodeAndSerial[{this->settings.read.path.Code(), serial}] = this;
}

Listener::~Listener() {
    registry.byCodeAndSerial.erase({settings.read.path.Code(), serial});
    registry.silenced.erase(this);
}

void Listener::Refresh(const std::set<std::string, KeyOrder>* touched) {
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
    if (std::exchange(heardValue, digest) != digest) {
        event["listener"] = settings.id;
        settings.send(event);
    }
}

void Listener::RefreshAllChildren() {
    const std::vector<std::string> keys = PickedKeys(registry.database, settings.read);
    const std::set<std::string_view> present(keys.begin(), keys.end());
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
    const bool changed = std::exchange(heard->second, digest) != digest;
    if (settings.kind == ListenerKind::ChildAdded ? added : changed) {
        settings.send(
            {{"listener", settings.id}, {"key", key}, {"value", ToPresented(std::move(value))}});
    }
}

void Listeners::Notify(const std::vector<Path>& changed) {
    std::map<std::uint64_t, Due> due;
    for (const Path& path : changed) {
        Collect(path, due);
    }
    if (std::ranges::any_of(changed, AffectsReadRights)) {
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

void Listeners::Collect(const Path& changed, std::map<std::uint64_t, Due>& due) const {
    const std::string changedCode = changed.Code();
    for (std::size_t depth = 0; depth <= changed.Depth(); ++depth) {
        const bool above = depth < changed.Depth();
        const std::string code(CodePrefix(changedCode, depth));
        for (auto found = byCodeAndSerial.lower_bound({code, 0}); found != byCodeAndSerial.end();
             ++found) {
            const auto& [watched, serial] = found->first;
            if (above ? watched != code : !watched.starts_with(code)) {
                break;
            }
            Due& entry = due[serial];
            entry.listener = found->second;
            if (above) {
                entry.children.insert(changed[depth]);
            } else {
                entry.whole = true;
            }
        }
    }
}

}  // namespace backend

#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Flags, lists and clocks that live at namespace scope or in a class's statics last as long as the
// process. A program that plays many separate worlds in one process, as each test program does,
// calls `FreshStart::Everything()` between them; the game itself never does.
//
// Beside the state, at namespace scope of its .cpp:
//     const engine::FreshStart freshStart([] { alreadySent = false; });
class FreshStart {
public:
    explicit FreshStart(std::function<void()> startOver);

    // Puts every registered state back as the process began with it.
    static void Everything();
};

// What a reader makes of a data file, made on first use and kept as a function's static is, but
// made again after a fresh start, so that each world reads its files for itself.
//
//     const FightSettings& FightSettings::Get() {
//         static const engine::FreshlyRead<FightSettings> settings(Read);
//         return settings.Get();
//     }
template <class Value>
class FreshlyRead {
public:
    explicit FreshlyRead(std::function<Value()> read) : read(std::move(read)) {}

    const Value& Get() const {
        // Once made, it costs what a function's static does.
        if (const Value* made = ready.load(std::memory_order_acquire)) {
            return *made;
        }
        const std::scoped_lock held(lock);
        if (!value) {
            value.emplace(read());
            ready.store(&*value, std::memory_order_release);
        }
        return *value;
    }

private:
    std::function<Value()> read;
    mutable std::mutex lock;
    mutable std::optional<Value> value;
    mutable std::atomic<const Value*> ready = nullptr;
    const FreshStart freshStart{[this] {
        const std::scoped_lock held(lock);
        ready = nullptr;
        value.reset();
    }};
};

// State that its holders give back themselves, as a count of held guards: a world that ends with
// it still held has leaked it, which a fresh start would hide. A program of many worlds asks
// `LeftHeld()` as each ends.
//
//     const engine::GivenBack givenBack([] {
//         return std::exchange(guardsHeld, 0) == 0 ? "" : "a popup's load guard";
//     });
class GivenBack {
public:
    // `takeBack` puts the state back as the process began with it, and says what was still held,
    // or nothing when all was given back.
    explicit GivenBack(std::function<std::string()> takeBack);

    // What was still held, each put back, so that the next world begins without it.
    static std::vector<std::string> LeftHeld();
};

}  // namespace engine

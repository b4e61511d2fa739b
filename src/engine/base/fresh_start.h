#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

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

}  // namespace engine

#pragma once

#include <concepts>
#include <cstddef>
#include <string_view>

#include "engine/base/lifetime.h"

namespace engine {

// The T of a template function's __PRETTY_FUNCTION__, for error messages.
std::string_view TypeNameIn(std::string_view signature);

[[noreturn]] void ThrowEmptyHandle(std::string_view signature);

// Asked before an empty handle throws, with the signature that names its T: it may do what could
// fill the handle, such as making templates on demand whose components publish themselves, until
// `filled` says that it is. A published `instance` is then found; a copy taken before stays empty.
using IsFilled = bool (*)(const void* handle);
using EmptyHandleHook = bool (*)(std::string_view signature, IsFilled filled, const void* handle);
void SetEmptyHandleHook(EmptyHandleHook hook);
bool RunEmptyHandleHook(std::string_view signature, IsFilled filled, const void* handle);

// A pointer to a component, or any other Lifetime, that reads as empty once that is destroyed.
// Using an empty one throws an Error. T may be only declared where the handle is kept.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target(target), token(Lifetime::TokenOf(target)) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
        Handle(const Handle<Derived>& other)
        : Handle(other.Get()) {}

    T* Get() const { return token.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const {
        if (!Get() && !RunEmptyHandleHook(__PRETTY_FUNCTION__, &IsSet, this)) {
            ThrowEmptyHandle(__PRETTY_FUNCTION__);
        }
        return target;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    static bool IsSet(const void* handle) { return static_cast<const Handle*>(handle)->Get(); }

    T* target = nullptr;
    LifeToken token;
};

}  // namespace engine

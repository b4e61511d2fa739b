/*
 * Backs Handle with the hook that may fill an empty handle and the error thrown when that fails.
 */
#include "engine/base/handle.h"

#include <fmt/core.h>

#include "engine/base/errors.h"

namespace engine {

std::string_view TypeNameIn(std::string_view signature) {
    // The signature ends in "[with T = game::MoneyManager]".
    signature.remove_prefix(signature.rfind(' ') + 1);
    // Drops the closing bracket, which leaves game::MoneyManager.
    signature.remove_suffix(1);
    return signature;
}

namespace {

EmptyHandleHook emptyHandleHook = nullptr;

}  // namespace

void SetEmptyHandleHook(EmptyHandleHook hook) {
    emptyHandleHook = hook;
}

bool RunEmptyHandleHook(std::string_view signature, IsFilled filled, const void* handle) {
    // With no hook set this is false, and Handle goes on to throw.
    return emptyHandleHook && emptyHandleHook(signature, filled, handle);
}

void ThrowEmptyHandle(std::string_view signature) {
    throw Error(fmt::format("an empty handle to {} was used", TypeNameIn(signature)));
}

}  // namespace engine

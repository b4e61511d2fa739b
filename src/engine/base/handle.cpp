#include "engine/base/handle.h"

#include <fmt/core.h>

#include "engine/base/errors.h"

namespace engine {

void ThrowEmptyHandle(const char* signature) {
    // The compiler's signature ends in "[with T = game::MoneyManager]".
    std::string_view type = signature;
    type.remove_prefix(type.rfind(' ') + 1);
    type.remove_suffix(1);
    throw Error(fmt::format("an empty handle to {} was used", type));
}

}  // namespace engine

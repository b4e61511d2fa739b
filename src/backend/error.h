#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace backend {

enum class ErrorCode {
    Invalid,
    Unauthenticated,
    Denied,
    Unavailable,
    RateLimited,
    InvalidEmail,
    WeakPassword,
    EmailInUse,
    WrongCredentials,
};

// The code as the protocol spells it.
std::string_view NameOf(ErrorCode code);

// Why something was not done, in words that may be shown to whoever asked.
class Error : public std::runtime_error {
public:
    Error(ErrorCode code, const std::string& message) : std::runtime_error(message), code(code) {}

    ErrorCode code;
};

}  // namespace backend

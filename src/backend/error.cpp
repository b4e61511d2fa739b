/*
 * Gives each error code its fixed name, falling back to "unavailable".
 */
#include "backend/error.h"

namespace backend {

std::string_view NameOf(ErrorCode code) {
    switch (code) {
        case ErrorCode::Invalid:
            return "invalid";
        case ErrorCode::Unauthenticated:
            return "unauthenticated";
        case ErrorCode::Denied:
            return "denied";
        case ErrorCode::RateLimited:
            return "rate-limited";
        case ErrorCode::InvalidEmail:
            return "invalid-email";
        case ErrorCode::WeakPassword:
            return "weak-password";
        case ErrorCode::EmailInUse:
            return "email-in-use";
        case ErrorCode::WrongCredentials:
            return "wrong-credentials";
        case ErrorCode::Unavailable:
            // Leaves the switch for the last return, which also answers for a value outside the
            // enum. Without a default, a compiler can warn of an enumerator that has no case.
            break;
    }
    return "unavailable";
}

}  // namespace backend

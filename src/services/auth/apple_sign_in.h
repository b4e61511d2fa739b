#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/tasks/task.h"

namespace services {

struct AppleCredential {
    std::string identityToken;
    std::string authorizationCode;
};

// The platform's own sign-in with an Apple ID.
class AppleSignIn {
public:
    // Null where the platform has none, as on every platform that this game is built for.
    static std::unique_ptr<AppleSignIn> Create();

    virtual ~AppleSignIn() = default;

    // The full login also asks for name and e-mail; the quick one reuses an earlier consent.
    virtual engine::Task<AppleCredential> Login(std::string hashedNonce) = 0;
    virtual engine::Task<AppleCredential> QuickLogin(std::string hashedNonce) = 0;

    // Once a frame: completes the tasks that the platform has answered.
    virtual void Update() = 0;
};

// A nonce from the system's secure source. Throws unless `length` is positive.
std::string GenerateRandomString(int length);

// In lower-case hexadecimal.
std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);

}  // namespace services

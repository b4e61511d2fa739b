/*
 * Makes the random nonce for a sign-in and its SHA-256 hash as text; Create gives no platform
 * sign-in.
 */
#include "services/auth/apple_sign_in.h"

#include <fmt/format.h>
#include <sodium.h>

namespace services {

std::unique_ptr<AppleSignIn> AppleSignIn::Create() {
    return nullptr;
}

std::string GenerateRandomString(int length) {
    constexpr std::string_view ALPHABET =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    if (length <= 0) {
        throw engine::Error("Expected nonce to have positive length");
    }
    // Calling this again after the library is set up returns 1, not an error, so just negative
    // values count as failure.
    if (sodium_init() < 0) {
        throw engine::Error("The system has no secure source of randomness");
    }
    std::string nonce(length, ' ');
    for (char& character : nonce) {
        character = ALPHABET[randombytes_uniform(ALPHABET.size())];
    }
    return nonce;
}

std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
    unsigned char hash[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(hash, reinterpret_cast<const unsigned char*>(rawNonce.data()),
                       rawNonce.size());
    // Two digits for each byte keep leading zeros: 10 becomes "0a", and the 32 bytes give 64
    // characters.
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

}  // namespace services

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

class Database;
struct Options;

// All of the backend's cryptography: random ids, signatures and hashes.
class Secrets {
public:
    // Makes the signing key at a database's first start.
    Secrets(Database& database, const Options& options);

    // Letters and digits.
    std::string RandomText(std::size_t length);

    std::string Sign(std::string_view text) const;
    bool IsSignature(std::string_view signature, std::string_view text) const;

    std::string HashPassword(std::string_view password) const;
    static bool IsPassword(std::string_view password, const std::string& hash);

private:
    std::uint32_t RandomBelow(std::uint32_t limit);

    bool cheapPasswordHashing = false;
    std::optional<std::array<std::uint64_t, 4>> repeatable;  // seed, start, draws so far, unused
    std::string signingKey;
};

// A fast hash in hexadecimal: for long random tokens and for files, never for passwords.
std::string Fingerprint(std::string_view text);

}  // namespace backend

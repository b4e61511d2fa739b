/*
 * Wraps libsodium for the rest of the backend. The constructor must run first, since it
 * initialises the library and loads or makes the signing key, which is kept in the database so
 * that signatures stay valid across restarts. Random text is drawn letter by letter, either from
 * the system's generator or, given a seed, from a sequence that can be repeated.
 */
#include "backend/accounts/secrets.h"

#include "backend/error.h"
#include "backend/tree/database.h"

#include <fmt/format.h>
#include <sodium.h>
#include <nlohmann/json.hpp>

namespace backend {
namespace {

constexpr std::string_view ALPHABET =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::size_t SIGNING_KEY_LENGTH = 48;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// An empty key gives the plain, unkeyed hash, which is what Fingerprint relies on. Each byte
// becomes two digits, so 32 bytes make 64 characters.
std::string KeyedHash(std::string_view text, std::string_view key) {
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), Bytes(text), text.size(), Bytes(key), key.size());
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

}  // namespace

Secrets::Secrets(Database& database, const Options& options)
    : cheapPasswordHashing(options.cheapPasswordHashing) {
    if (sodium_init() < 0) {
        throw Error(ErrorCode::Unavailable, "There is no source of random numbers.");
    }
    database.Atomically([&] {
        if (options.idSeed) {
            // Counting the starts keeps a restart from handing out the same ids again.
            const std::int64_t start = IntegerOf(database.Record("seededStarts")).value_or(0);
            database.SetRecord("seededStarts", start + 1);
            repeatable = {*options.idSeed, static_cast<std::uint64_t>(start), 0, 0};
        }
        signingKey = TextOf(database.Record("signingKey"));
        if (signingKey.empty()) {
            signingKey = RandomText(SIGNING_KEY_LENGTH);
            database.SetRecord("signingKey", signingKey);
        }
    });
}

std::string Secrets::RandomText(std::size_t length) {
    std::string text(length, ' ');
    for (char& c : text) {
        c = ALPHABET[RandomBelow(ALPHABET.size())];
    }
    return text;
}

std::uint32_t Secrets::RandomBelow(std::uint32_t limit) {
    if (!repeatable) {
        return randombytes_uniform(limit);
    }
    static_assert(sizeof(*repeatable) == randombytes_SEEDBYTES);
    // The count is part of the seed for this draw. Without the step every draw would give the same
    // number, and a text would be one letter repeated.
    ++(*repeatable)[2];
    std::uint32_t draw = 0;
    randombytes_buf_deterministic(&draw, sizeof(draw),
                                  reinterpret_cast<const unsigned char*>(repeatable->data()));
    return draw % limit;
}

std::string Secrets::Sign(std::string_view text) const {
    return KeyedHash(text, signingKey);
}

bool Secrets::IsSignature(std::string_view signature, std::string_view text) const {
    const std::string expected = Sign(text);
    // The lengths are compared first because sodium_memcmp reads the same number of bytes from
    // both. It takes equally long wherever they differ.
    return signature.size() == expected.size() &&
           sodium_memcmp(signature.data(), expected.data(), expected.size()) == 0;
}

std::string Secrets::HashPassword(std::string_view password) const {
    const auto passes =
        cheapPasswordHashing ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const auto memory =
        cheapPasswordHashing ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), passes, memory,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw Error(ErrorCode::Unavailable, "There is too little memory to hash a password.");
    }
    return hash.data();
}

// The hash carries its own salt and costs, so hashes made under either setting of
// cheapPasswordHashing can be checked here.
bool Secrets::IsPassword(std::string_view password, const std::string& hash) {
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string Fingerprint(std::string_view text) {
    return KeyedHash(text, {});
}

}  // namespace backend

/*
 * Checks that raw nonces differ, have the length asked for and keep to a fixed alphabet, and that
 * hashing gives SHA-256 in lower-case hex.
 */
#include "services/auth/apple_sign_in.h"

#include <gmock/gmock.h>

namespace services {
namespace {

TEST(AppleSignIn, NoncesAreFreshAndHashedToLowerCaseHex) {
    EXPECT_THAT(GenerateRandomString(32), testing::MatchesRegex("[-._0-9A-VX-Za-z]{32}"));
    EXPECT_NE(GenerateRandomString(32), GenerateRandomString(32));
    EXPECT_ANY_THROW(GenerateRandomString(0));
    EXPECT_EQ(GenerateSHA256NonceFromRawNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace services

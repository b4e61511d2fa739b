#pragma once

#include <string_view>

namespace backend::test {

// Sends each line of `input` as a request of a player who is a member of club 7 in a small new
// world; ME stands for their id. Throws if the backend breaks a promise: one answer for each
// request, no internal failure, and no way to another player's private data or to the operator's.
void SendHostileInput(std::string_view input);

}  // namespace backend::test

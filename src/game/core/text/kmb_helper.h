#pragma once

#include <string>
#include <string_view>

// Abbreviates amounts for the screen: 999, 1.23K, then M, B, T, AA, AB and so on.
namespace game::KMBHelper {

// From 1000 on, `floor` rounds the two decimals down (balances) rather than up (prices).
std::string Create(double num, bool floor);

// Whether the first text shows at least as much as the second. Both must come from Create.
bool Compare(std::string_view firstOne, std::string_view secondOne);

bool ContainsCharAToZ(std::string_view text);

}  // namespace game::KMBHelper

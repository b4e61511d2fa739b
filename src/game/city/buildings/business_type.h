/*
 * Defines the kinds of business and their lookups for text and icon.
 */
#pragma once

#include <string>

namespace game {

// BusinessTypeSprite uses these values as array indices, so keep the order.
enum class BusinessType { Legal, SemiLegal, Illegal };

std::string GetFriendlyBusinessTypeString(BusinessType type);
std::string BusinessTypeSprite(BusinessType type);

}  // namespace game

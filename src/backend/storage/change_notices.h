#pragma once

#include <span>
#include <string>
#include <vector>

namespace backend {

// The sorted codes of changed subtrees as a few short ASCII texts, fit for NOTIFY, and back. The
// more has changed, the larger the subtrees that are named in its place.
std::vector<std::string> ToNotices(std::span<const std::string> codes);
std::vector<std::string> FromNotices(std::span<const std::string> notices);

}  // namespace backend

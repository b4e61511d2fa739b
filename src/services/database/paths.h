#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace services {

// The non-empty segments of a path.
std::vector<std::string> SplitPath(std::string_view path);
std::string NormalizePath(std::string_view path);

// These take normalised paths. A node counts as within itself.
bool IsWithin(std::string_view path, std::string_view ancestor);
bool Overlap(std::string_view path, std::string_view other);
std::string LastSegment(std::string_view path);

}  // namespace services

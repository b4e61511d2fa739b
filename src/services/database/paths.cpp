/*
 * Splits, joins and compares slash-separated paths; the comparisons rely on normalised input, with
 * the empty path as the root.
 */
#include "services/database/paths.h"

#include <algorithm>

#include <fmt/format.h>

namespace services {

std::vector<std::string> SplitPath(std::string_view path) {
    std::vector<std::string> segments;
    for (std::size_t begin = 0; begin < path.size();) {
        // Without a further slash the end is the path's size. "Users//a/" gives "Users", an empty
        // stretch that is skipped, then "a".
        const std::size_t end = std::min(path.find('/', begin), path.size());
        if (end > begin) {
            segments.emplace_back(path.substr(begin, end - begin));
        }
        begin = end + 1;
    }
    return segments;
}

std::string NormalizePath(std::string_view path) {
    return fmt::format("{}", fmt::join(SplitPath(path), "/"));
}

bool IsWithin(std::string_view path, std::string_view ancestor) {
    // Equality is ruled out first, so the index below stays inside the path. The slash test keeps
    // "Users/ab" out of "Users/a".
    return ancestor.empty() || path == ancestor ||
           (path.starts_with(ancestor) && path[ancestor.size()] == '/');
}

bool Overlap(std::string_view path, std::string_view other) {
    return IsWithin(path, other) || IsWithin(other, path);
}

std::string LastSegment(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace services

/*
 * Finds and reads files below one root folder, which SetRoot replaces for later calls.
 */
#include "engine/assets/assets.h"

#include <fstream>
#include <sstream>

namespace engine::Assets {
namespace {

std::filesystem::path& RootFolder() {
    static std::filesystem::path root = TORCHTOWN_ASSETS;
    return root;
}

}  // namespace

const std::filesystem::path& Root() {
    return RootFolder();
}

void SetRoot(std::filesystem::path root) {
    RootFolder() = std::move(root);
}

std::filesystem::path Path(std::string_view relativePath) {
    // An absolute path would replace the root rather than extend it.
    return Root() / relativePath;
}

std::string Read(std::string_view relativePath) {
    // Binary mode keeps the bytes as they are, without translating line ends.
    std::ifstream file(Path(relativePath), std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + Path(relativePath).string());
    }
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

}  // namespace engine::Assets

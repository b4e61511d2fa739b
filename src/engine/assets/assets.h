#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The files under assets/, which are read at run time so that changing art needs no build.
namespace engine::Assets {

// The assets/ folder of the checkout that this program was built in, unless another was set.
const std::filesystem::path& Root();
void SetRoot(std::filesystem::path root);

std::filesystem::path Path(std::string_view relativePath);

// Throws std::runtime_error, naming the file, when it cannot be read.
std::string Read(std::string_view relativePath);

}  // namespace engine::Assets

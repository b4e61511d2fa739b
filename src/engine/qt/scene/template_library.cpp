/*
 * Indexes QML files by name and compiles them on demand: AddFolder only records paths, and Get
 * creates a component at the first request and keeps it for later ones. A file that does not
 * compile still yields a component, whose error comes up when QtView::Make uses it.
 */
#include "engine/qt/scene/template_library.h"

#include <fmt/core.h>

#include "engine/base/errors.h"

namespace engine {

void TemplateLibrary::AddFolder(const std::filesystem::path& folder) {
    for (const std::filesystem::path& file :
         std::filesystem::recursive_directory_iterator(folder)) {
        // Only the file's own folder is checked, so a subfolder of a module without a qmldir of
        // its own is taken in.
        if (file.extension() != ".qml" || exists(file.parent_path() / "qmldir")) {
            continue;
        }
        // The folder is no part of the address: menu/Button.qml and hud/Button.qml would both be
        // `Button` and clash, as would adding one folder twice.
        const auto [entry, added] = entries.try_emplace(file.stem().string(), Entry{file});
        if (!added) {
            throw Error(fmt::format("{} has the same address as {}", file.string(),
                                    entry->second.file.string()));
        }
    }
}

std::vector<std::string> TemplateLibrary::Addresses() const {
    std::vector<std::string> addresses;
    for (const auto& [address, entry] : entries) {
        addresses.push_back(address);
    }
    return addresses;
}

QQmlComponent& TemplateLibrary::Get(std::string_view address) {
    const auto found = entries.find(address);
    if (found == entries.end()) {
        throw Error(fmt::format("there is no template {}", address));
    }
    Entry& entry = found->second;
    if (!entry.component) {
        const QUrl url = QUrl::fromLocalFile(QString::fromStdString(entry.file.string()));
        entry.component = std::make_unique<QQmlComponent>(&qml, url);
    }
    return *entry.component;
}

}  // namespace engine

#pragma once

#include <QQmlComponent>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The templates by address, each compiled when it is first asked for.
class TemplateLibrary {
public:
    explicit TemplateLibrary(QQmlEngine& qml) : qml(qml) {}

    // Takes in the QML files below `folder`, apart from the modules (folders with a qmldir) that
    // they import. Throws an Error when two have the same name.
    void AddFolder(const std::filesystem::path& folder);

    bool Has(std::string_view address) const { return entries.contains(address); }
    std::vector<std::string> Addresses() const;

    // Throws an Error for an unknown address.
    QQmlComponent& Get(std::string_view address);

private:
    struct Entry {
        std::filesystem::path file;
        std::unique_ptr<QQmlComponent> component;
    };

    QQmlEngine& qml;
    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace engine

#include <filesystem>
#include <regex>
#include <set>

#include "engine/assets/assets.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "game/shell/popups/info_popup_type.h"
#include "support/window_test.h"

namespace {

using namespace engine;

using Templates = WindowTest;

// Every file below `folder` with one of the endings, as text.
std::vector<std::pair<std::string, std::string>> Sources(std::string_view folder,
                                                         const std::set<std::string>& endings) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Assets::Path(folder))) {
        if (endings.contains(entry.path().extension().string())) {
            const std::string name =
                std::filesystem::relative(entry.path(), Assets::Root()).string();
            files.emplace_back(name, Assets::Read(name));
        }
    }
    return files;
}

template <class Each>
void ForEachMatch(const std::string& text, const std::regex& pattern, Each each) {
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end;
         ++match) {
        each((*match)[1].str());
    }
}

// Components are constructed but not woken: they look for their parts and need no running game.
TEST_F(Templates, AllLoadWithTheirNamesAndSpritesAndWithoutAWarning) {
    Node& overlay = Scenes::Overlay().GetNode();
    for (const std::string& address : window.GetHost().Templates().Addresses()) {
        try {
            ViewTree tree = window.GetHost().MakeTemplate(address, &overlay.GetView());
            Node& made = Node::Build(std::move(tree), overlay, address);
            Run(0.04);
            made.Doom();
            Run(0.02);
        } catch (const std::exception& error) {
            ADD_FAILURE() << address << ": " << error.what();
        }
        for (const std::string& error : std::exchange(escapedErrors, {})) {
            ADD_FAILURE() << address << ": " << error;
        }
    }
}

// A popup that is opened only far into the game would otherwise fail only there.
TEST_F(Templates, EveryAddressThatTheCodeOrATemplateNamesIsThere) {
    const std::vector<std::string> listed = window.GetHost().Templates().Addresses();
    const std::set<std::string> addresses(listed.begin(), listed.end());
    // What is opened by a literal name, and every name of the popups' own kind, wherever it
    // stands; a bare prefix such as "UI_PU_I_" is completed elsewhere.
    const std::vector<std::regex> patterns{
        std::regex(
            R"re(\b(?:Open|OpenEvent|Show|ShowOver|Load|LoadGuard|Instantiate|MakeTemplate)\(\s*"(\w+)")re"),
        std::regex(R"re("(UI_\w*[A-Za-z0-9])")re")};
    int named = 0;
    for (const auto& [file, text] : Sources("../src", {".cpp", ".h"})) {
        for (const std::regex& pattern : patterns) {
            ForEachMatch(text, pattern, [&](const std::string& address) {
                EXPECT_TRUE(addresses.contains(address)) << file << " opens " << address;
                ++named;
            });
        }
    }
    EXPECT_GT(named, 50);

    using namespace game::PopupInfoEnumExtension;
    const std::regex tableRow(R"re(\{\w+, "(\w+)")re");
    ForEachMatch(Assets::Read("../src/game/shell/popups/info_popup_type.cpp"), tableRow,
                 [&](const std::string& name) {
                     EXPECT_TRUE(addresses.contains(GetAddress(FromName(name)))) << name;
                 });
    const std::regex infoButton(R"re(infoPopupType:\s*"(\w+)")re");
    for (const auto& [file, text] : Sources("ui", {".qml"})) {
        ForEachMatch(text, infoButton, [&](const std::string& name) {
            EXPECT_NO_THROW(FromName(name)) << file << " names " << name;
        });
    }
}

}  // namespace

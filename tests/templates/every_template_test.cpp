#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "support/window_test.h"

namespace {

using namespace engine;

using Templates = WindowTest;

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

}  // namespace

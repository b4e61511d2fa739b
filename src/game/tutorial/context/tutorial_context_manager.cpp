/*
 * Keeps the list of open watched panels: a component in each panel adds its context when enabled
 * and takes it out when disabled, and either change raises onContextUpdate. A context is in the
 * list once for each such component that is enabled, so it may be there twice.
 */
#include "game/tutorial/context/tutorial_context_manager.h"

#include <algorithm>

namespace game {
namespace {

TutorialContext ContextNamed(const std::string& name) {
    const auto found = std::ranges::find(TUTORIAL_CONTEXT_NAMES, name);
    if (found == TUTORIAL_CONTEXT_NAMES.end()) {
        throw Error(fmt::format("There is no tutorial context \"{}\"", name));
    }
    // The position is taken as the enum's value, so the names must stay in the order of the enum:
    // "Shop" is found at 5, and Shop is 5.
    return static_cast<TutorialContext>(found - TUTORIAL_CONTEXT_NAMES.begin());
}

// Reports the panel that it lies in.
class TutorialContextUpdater : public Component {
public:
    using Component::Component;

private:
    void OnEnabled() override {
        if (TutorialContextManager::instance) {
            TutorialContextManager::instance->AddContextUpdater(panel);
        }
    }

    void OnDisabled() override {
        if (TutorialContextManager::instance) {
            TutorialContextManager::instance->RemoveContextUpdater(panel);
        }
    }

    const TutorialContext panel = ContextNamed(Property<std::string>("context"));
};

}  // namespace

void TutorialContextManager::AddContextUpdater(TutorialContext panel) {
    contextUpdaters.push_back(panel);
    onContextUpdate.Raise();
}

void TutorialContextManager::RemoveContextUpdater(TutorialContext panel) {
    // Takes out one entry only, so that a second open panel of the same context still counts.
    if (const auto open = std::ranges::find(contextUpdaters, panel);
        open != contextUpdaters.end()) {
        contextUpdaters.erase(open);
    }
    onContextUpdate.Raise();
}

REGISTER_COMPONENT(TutorialContextManager);
REGISTER_COMPONENT(TutorialContextUpdater);

}  // namespace game

#pragma once

#include <vector>

#include "game/prelude.h"
#include "game/tutorial/context/tutorial_context.h"

namespace game {

// Knows which of the watched panels are open. Each carries a TutorialContextMarker.
class TutorialContextManager : public Component {
public:
    static inline Handle<TutorialContextManager> instance;

    // Raised whenever a watched panel opens or closes, also when the context stays the same.
    static inline Event<> onContextUpdate;

    using Component::Component;

    TutorialContext Context() const { return ForemostContext(contextUpdaters); }

    void AddContextUpdater(TutorialContext panel);
    void RemoveContextUpdater(TutorialContext panel);

private:
    std::vector<TutorialContext> contextUpdaters;
};

}  // namespace game

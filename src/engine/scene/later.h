#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

// Stands in a template for another that is made only when it is wanted: `Later { address:
// "GoonsMenu" }`. It is made in the stand-in's place among its siblings and with the name that its
// own root gives it, as if the template had held it from the start, and the stand-in goes. That
// happens when the game makes it (in a quiet frame, say), or at once when anything would miss it:
// a search below its parent that finds nothing, a look for all of a kind there, or an empty handle
// used, as a published component's would be.
class Later : public Component {
public:
    explicit Later(Object object);
    Later(Object object, std::string address);

    // A stand-in made from code, as the last child of `parent`.
    static Object Place(std::string address, const Object& parent);

    static bool AnyWaiting();

    // The first that waits below `root`, in the order they were made; false when none does.
    static bool MakeNext(const Object& root);

    // While one lives, searches look only at what has been made, and make nothing: for whatever
    // only touches what it finds, and catches up on the rest through onMade.
    class OnlyMade {
    public:
        OnlyMade();
        ~OnlyMade();
        OnlyMade(const OnlyMade&) = delete;
        OnlyMade& operator=(const OnlyMade&) = delete;
    };

    // Raised with each template made, once its components have woken.
    static inline Event<const Object&> onMade;

    // Those that wait below `node`, or anywhere when it is null, one at a time in order until
    // `found` holds, as `what` was looked for (which goes to the log). Whether any was made.
    static bool MakeBelowUntil(const Node* node, std::string_view what,
                               const std::function<bool()>& found);
    static bool MakeAllBelow(const Node* node, std::string_view what);

private:
    void OnDestroyed() override;
    void Make();
    void MakeAtOnce(std::string_view what, const Node* below);

    // One at a time, in order, until the handle is filled.
    static bool MakeForHandle(std::string_view signature, IsFilled filled, const void* handle);

    std::string address;
};

}  // namespace engine

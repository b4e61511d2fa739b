#pragma once

#include <memory>

#include "game/prelude.h"
#include "services/database/snapshot.h"

namespace game {

// Asks the player to accept terms of service or a privacy policy newer than those accepted on this
// device. The login scene starts it, and it goes on watching during play.
class TosAndPpVersionChecker : public Lifetime {
public:
    // The local preferences that hold the accepted versions.
    static constexpr std::string_view TOS_VERSION = "TosVersion";
    static constexpr std::string_view PP_VERSION = "PpVersion";

    static inline std::unique_ptr<TosAndPpVersionChecker> instance;
    static inline const FreshStart freshStart{[] { instance.reset(); }};

    // Hides `loadingPanel` once the versions are known, or have failed to come.
    explicit TosAndPpVersionChecker(Object loadingPanel);

private:
    void HandleValueChanged(const services::Snapshot& versions);
    Task<> GiveUpAfterAWhile();
    void HideLoadingPanel();

    Object loadingPanel;
    bool handled = false;
};

}  // namespace game

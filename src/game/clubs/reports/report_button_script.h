#pragma once

#include "game/cloud/gateway/database_path.h"
#include "game/cloud/records/user.h"
#include "game/core/text/strings.h"
#include "game/prelude.h"

namespace game {

// A report screen: reasons to tick, and the button that sends them to the operator.
class ReportButtonScript : public Component {
public:
    using Component::Component;

    // `reasons` label the boxes, in the order in which they are stored. The boxes start as
    // `ticked` holds them, and it follows what the player ticks.
    void Setup(DatabasePath reportsOnTarget, std::initializer_list<Strings::Entry> reasons,
               std::vector<bool>& ticked);

private:
    void Report(const DatabasePath& path);

    Task<> submitting;

    std::vector<Toggle> checkBoxes = FindAll<Toggle>("reason");
    Button submitButton = Find<Button>("submitButton");
};

namespace CreatePanel {

Task<> PlayerReport(User user, ClubFirebasePart club);
Task<> ClubReport(ClubFirebasePart club);

}  // namespace CreatePanel
}  // namespace game

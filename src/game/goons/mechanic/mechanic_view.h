#pragma once

// The way into the mechanic's menu, from the workshop on the map or from a button.
namespace game::MechanicView {

// Does nothing while the mechanic is locked. The menu is made once for each main scene.
void Open();

}  // namespace game::MechanicView

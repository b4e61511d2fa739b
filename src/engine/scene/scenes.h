#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/tasks/task.h"

// A scene is a template that fills the screen. The `z` of its root decides which is drawn on top.
namespace engine::Scenes {

// Closes all scenes at the end of the frame, drops the loads under way, and opens this one.
Task<> Load(std::string name);

// Opens a scene beside the others. One scene loads a frame, in the order asked for.
Task<> Add(std::string name);

// The root of an open scene, or an empty object.
Object Root(std::string_view name);

// The scene that was opened first; the overlay while there is none.
Object First();

// Above all scenes and outliving them: toasts, adverts and the store's sheet.
Object Overlay();

// Follows direct children from the top of any scene, as in "Canvas/SafeArea/Blur"; else empty.
Object Find(std::string_view path);

// For the frame loop.
void LoadNext();
void CloseEverything();

}  // namespace engine::Scenes

/*
 * Queues requests to open scenes and serves one per call of LoadNext, which builds the template
 * under the world node, wakes it and then settles the task that the caller was given. Load empties
 * the queue before adding its own request, while Add only appends. The overlay is a child of the
 * world like the scenes, so OpenScenes leaves it out by comparing with the shared `overlay`
 * handle, whereas Find searches it too.
 */
#include "engine/scene/scenes.h"

#include <deque>

#include "engine/platform/host.h"
#include "engine/scene/node.h"

namespace engine::Scenes {
namespace {

constexpr int OVERLAY_Z = 1000;

struct Request {
    std::string name;
    bool alone = false;
    Promise<> opened;
};

std::deque<Request> requests;
Object overlay;

std::vector<Object> OpenScenes() {
    std::vector<Object> scenes;
    for (const auto& root : Node::World().children) {
        if (Object(root.get()) != overlay) {
            scenes.emplace_back(root.get());
        }
    }
    return scenes;
}

void CloseScenes() {
    for (const Object& scene : OpenScenes()) {
        scene.Release();
    }
    Node::DestroyDoomed();
}

void DropRequests() {
    // The queue is emptied first, because cancelling resumes whoever awaits the task, and that
    // code may queue a new request.
    for (const Request& request : std::exchange(requests, {})) {
        request.opened.GetTask().Cancel();
    }
}

Task<> Enqueue(std::string name, bool alone) {
    return requests.emplace_back(Request{std::move(name), alone}).opened.GetTask();
}

Object Descend(const Object& from, std::string_view path) {
    // With "A/B" this looks up A, then B below it; without a slash, npos makes substr take all
    // that is left.
    const std::size_t slash = path.find('/');
    const Object child = from.Child(path.substr(0, slash));
    return child && slash != path.npos ? Descend(child, path.substr(slash + 1)) : child;
}

}  // namespace

Task<> Load(std::string name) {
    DropRequests();
    return Enqueue(std::move(name), true);
}

Task<> Add(std::string name) {
    return Enqueue(std::move(name), false);
}

Object Root(std::string_view name) {
    for (const Object& scene : OpenScenes()) {
        if (scene.Name() == name) {
            return scene;
        }
    }
    return {};
}

Object First() {
    const std::vector<Object> scenes = OpenScenes();
    return scenes.empty() ? Overlay() : scenes.front();
}

Object Overlay() {
    if (!overlay) {
        ViewTree tree{.view = Host::Current().MakeEmptyView(nullptr), .name = "Overlay"};
        overlay = Object(&Node::Build(std::move(tree), Node::World(), "Overlay"));
        overlay.Set("z", OVERLAY_Z);
    }
    return overlay;
}

Object Find(std::string_view path) {
    for (const auto& root : Node::World().children) {
        if (Object found = Descend(Object(root.get()), path)) {
            return found;
        }
    }
    return {};
}

void LoadNext() {
    if (requests.empty()) {
        return;
    }
    // Taken off the queue before any scene code runs, since waking the new scene may call Load or
    // Add and so change the queue.
    const Request request = std::move(requests.front());
    requests.pop_front();
    if (request.alone) {
        CloseScenes();
    }
    try {
        ViewTree tree = Host::Current().MakeTemplate(request.name, nullptr);
        tree.name = request.name;
        Node::Build(std::move(tree), Node::World(), request.name).Wake();
    } catch (const Error& error) {
        // Only failed coroutines are logged by themselves, so the error of a rejected promise is
        // reported here.
        ReportEscapedError(error.what());
        request.opened.Reject(error.what());
    }
    // After a rejection this changes nothing, because the state is no longer pending.
    request.opened.Resolve();
}

void CloseEverything() {
    DropRequests();
    overlay.Release();
    CloseScenes();
}

}  // namespace engine::Scenes

/*
 * Holds the process-wide list of fenced nodes and one flag that overrides it, which Blocks
 * consults for a given path.
 */
#include "game/cloud/gateway/write_fence.h"

#include <algorithm>
#include <vector>

#include "engine/base/fresh_start.h"

namespace game::WriteFence {
namespace {

std::vector<DatabasePath> fencedNodes;
bool everywhere = false;

const engine::FreshStart freshStart([] { LowerAll(); });

}  // namespace

void Raise(const DatabasePath& node) {
    fencedNodes.push_back(node);
}

void Lower(const DatabasePath& node) {
    // Erases every equal entry, so one Lower undoes repeated raises. It does not clear
    // `everywhere`; only LowerAll does.
    std::erase(fencedNodes, node);
}

void RaiseEverywhere() {
    everywhere = true;
}

void LowerAll() {
    fencedNodes.clear();
    everywhere = false;
}

bool Blocks(const DatabasePath& path) {
    return everywhere || std::ranges::any_of(fencedNodes, [&](const DatabasePath& node) {
               return node.Contains(path);
           });
}

}  // namespace game::WriteFence

#include "game/cloud/gateway/write_fence.h"

#include <algorithm>
#include <vector>

#include "engine/base/fresh_start.h"

namespace game::WriteFence {
namespace {

std::vector<DatabasePath> fencedNodes;

const engine::FreshStart freshStart([] { fencedNodes.clear(); });

}  // namespace

void Raise(const DatabasePath& node) {
    fencedNodes.push_back(node);
}

void Lower(const DatabasePath& node) {
    std::erase(fencedNodes, node);
}

void LowerAll() {
    fencedNodes.clear();
}

bool Blocks(const DatabasePath& path) {
    return std::ranges::any_of(fencedNodes,
                               [&](const DatabasePath& node) { return node.Contains(path); });
}

}  // namespace game::WriteFence

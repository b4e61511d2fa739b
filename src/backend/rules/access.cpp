/*
 * Works out what a rule's node would hold after a write, so that conditions can compare it with
 * what is stored, and adds the comparisons that several conditions share.
 */
#include "backend/rules/access.h"

#include <nlohmann/json.hpp>

namespace backend {
namespace {

void Patch(Json& node, const Path& path, std::size_t depth, const Json& value) {
    if (depth == path.Depth()) {
        node = value;
        return;
    }
    if (!node.is_object()) {
        if (value.is_null()) {
            return;
        }
        node = Json::object();
    }
    Json& child = node[path[depth]];
    Patch(child, path, depth + 1, value);
    // Null stands for absence, so a cleared child is erased, and an object left empty becomes
    // null, which lets the caller one level up erase it in turn.
    if (child.is_null()) {
        node.erase(path[depth]);
    }
    if (node.empty()) {
        node = nullptr;
    }
}

}  // namespace

Json Access::Before() const {
    return database.Get(path.Prefix(ruleDepth));
}

Json Access::After() const {
    // A write at the node itself replaces it whole, so the stored value is not fetched.
    Json node = AimsAtRuleNode() ? Json() : Before();
    Patch(node, path, ruleDepth, value);
    return node;
}

bool DifferOnlyIn(Json before, Json after, std::initializer_list<const char*> keys) {
    if (!before.is_object() || !after.is_object()) {
        return false;
    }
    for (const char* key : keys) {
        before.erase(key);
        after.erase(key);
    }
    return before == after;
}

bool IsPush(const Access& access) {
    return access.AimsAtRuleNode() && access.value.is_object() &&
           !access.database.Exists(access.path);
}

bool GivesNoRank(const Json& before, const Json& after) {
    return std::ranges::all_of(std::array{"localRank", "globalRank"}, [&](const char* key) {
        const Json& rank = ChildOf(after, key);
        return rank.is_null() || rank == 0 || rank == ChildOf(before, key);
    });
}

}  // namespace backend

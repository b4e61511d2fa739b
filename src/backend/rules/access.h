#pragma once

#include "backend/tree/database.h"

#include <initializer_list>

namespace backend {

// A player's read or write as a rule sees it. The rule's node is the one that its pattern names;
// the request may aim at it or anywhere below.
struct Access {
    // The rule's node as it is, and as the write would leave it.
    Json Before() const;
    Json After() const;

    // The first key below the root: the player in Users/{u}, the club in Clubs/{c}.
    const std::string& Subject() const { return path[1]; }
    // The last key of the rule's node.
    const std::string& Key() const { return path[ruleDepth - 1]; }
    bool AimsAtRuleNode() const { return path.Depth() == ruleDepth; }

    Database& database;
    const std::string& me;
    const Path& path;
    std::size_t ruleDepth;
    const Json& value;        // what a write puts at `path`
    const Query* query;       // a read's, if any
    std::string_view stream;  // a write's, from the batch
};

// Whether two objects are equal but for the named children.
bool DifferOnlyIn(Json before, Json after, std::initializer_list<const char*> keys);
// Whether the write adds a whole record under a key that was free.
bool IsPush(const Access& access);
// Ranks are the rank job's to give: a player can only leave or clear them.
bool GivesNoRank(const Json& before, const Json& after);

}  // namespace backend

#include "backend/tree/draft.h"

#include "backend/tree/path.h"

namespace backend {
namespace {

// The key that follows `at` in `code`, up to its end or, for a bound that is no node's code, up to
// the end of the text.
std::string_view KeyAt(std::string_view code, std::size_t at) {
    const std::string_view rest = code.substr(std::min(at, code.size()));
    return rest.substr(0, rest.find(KEY_END));
}

// Whether all that lies in the subtree of `code` comes before `bound`.
bool EndsBefore(std::string_view code, std::string_view bound) {
    if (bound.starts_with(code)) {
        return bound.size() > code.size() && bound[code.size()] == '\xff';
    }
    return bound > code;
}

}  // namespace

// What a stored code passes through in the draft on its way down.
struct Draft::Probe {
    std::optional<std::size_t> clearedLength;  // of the cleared subtree that it lies in
    bool isParent = false;                     // of the node of the code itself
};

Draft::Probe Draft::Look(std::string_view code) const {
    Probe probe;
    const Node* node = &root;
    if (node->isCleared) {
        probe.clearedLength = 0;
        return probe;
    }
    for (std::size_t at = 0; at < code.size();) {
        const std::size_t end = code.find(KEY_END, at);
        if (end == std::string_view::npos) {
            return probe;
        }
        const auto child = node->children.find(code.substr(at, end - at));
        if (child == node->children.end()) {
            return probe;
        }
        node = &child->second;
        at = end + 1;
        if (node->isCleared) {
            probe.clearedLength = at;
            return probe;
        }
    }
    probe.isParent = node->isParent;
    return probe;
}

Draft::Node& Draft::Child(Node& node, std::string_view key) {
    auto child = node.children.find(key);
    if (child == node.children.end()) {
        child =
            node.children.try_emplace(std::pmr::string(key, node.children.get_allocator())).first;
    }
    return child->second;
}

Draft::Node& Draft::Make(Node& node, std::string_view code) {
    Node* at = &node;
    for (std::size_t start = 0; start < code.size();) {
        const std::size_t end = std::min(code.find(KEY_END, start), code.size());
        at = &Child(*at, code.substr(start, end - start));
        start = end + 1;
    }
    return *at;
}

template <typename Pass>
Draft::Node& Draft::Walk(std::string_view code, const Pass& pass) {
    std::size_t shared = 0;
    if (!trail.empty()) {
        const std::size_t same = std::ranges::mismatch(code, trailCode).in1 - code.begin();
        for (std::size_t end = code.find(KEY_END); end < same; end = code.find(KEY_END, end + 1)) {
            ++shared;
        }
    }
    trail.resize(shared + 1);
    trail.front() = &root;
    Node* at = &root;
    for (std::size_t start = 0, depth = 0; start < code.size(); ++depth) {
        pass(*at);
        const std::size_t end = std::min(code.find(KEY_END, start), code.size());
        if (depth < shared) {
            at = trail[depth + 1];
        } else {
            at = &Child(*at, code.substr(start, end - start));
            trail.push_back(at);
        }
        start = end + 1;
    }
    trailCode.assign(code);
    return *at;
}

void Draft::Set(bool& flag) {
    if (!flag) {
        flag = true;
        undoSteps.emplace_back(FlagStep{&flag});
    }
}

template <typename Visit>
bool Draft::VisitLeaves(Node& node, std::string& code, const CodeRange& range, bool backwards,
                        const Visit& visit) {
    const auto visitOwn = [&] {
        return !node.leaf || code < range.from || code >= range.to || visit(*node.leaf);
    };
    if (!backwards && !visitOwn()) {
        return false;
    }
    const std::size_t length = code.size();
    const auto enter = [&](auto& child) {
        code.append(child.first) += KEY_END;
        const bool goOn = VisitLeaves(child.second, code, range, backwards, visit);
        code.resize(length);
        return goOn;
    };
    const auto codeOf = [&](std::string_view key) {
        return std::string(code).append(key) += KEY_END;
    };
    Children& children = node.children;
    if (!backwards) {
        // What comes before the child that `from` leads to lies wholly before it.
        auto child = range.from.starts_with(code) ? children.lower_bound(KeyAt(range.from, length))
                                                  : children.begin();
        for (; child != children.end() && codeOf(child->first) < range.to; ++child) {
            if (!enter(*child)) {
                return false;
            }
        }
        return true;
    }
    // And what comes after the child that `to` leads to lies wholly after it.
    auto child =
        range.to.starts_with(code) ? children.upper_bound(KeyAt(range.to, length)) : children.end();
    while (child != children.begin()) {
        --child;
        const std::string childCode = codeOf(child->first);
        if (EndsBefore(childCode, range.from)) {
            break;
        }
        if (childCode < range.to && !enter(*child)) {
            return false;
        }
    }
    return visitOwn();
}

void Draft::Scan(const CodeRange& range, std::int64_t limit, const Storage::Visit& visit) {
    const auto around = Look(range.from).clearedLength;
    if (!around || EndOfSubtree(range.from.substr(0, *around)) < range.to) {
        // Any number of the stored leaves may turn out to be hidden.
        storage.Scan(range, hasCleared ? Storage::NEVER : limit,
                     [&](std::string_view code, std::string_view text) {
                         if (const Probe probe = Look(code);
                             !probe.clearedLength && !probe.isParent) {
                             visit(code, text);
                         }
                     });
    }
    std::string code;
    VisitLeaves(root, code, range, false, [&](const LeafRow& leaf) {
        visit(leaf.code, leaf.text);
        return true;
    });
}

std::optional<std::string> Draft::FirstCode(CodeRange range) {
    std::optional<std::string> drafted;
    std::string code;
    VisitLeaves(root, code, range, false, [&](const LeafRow& leaf) {
        drafted = range.to = leaf.code;
        return false;
    });
    while (const auto stored = storage.FirstCode(range)) {
        const Probe probe = Look(*stored);
        if (!probe.clearedLength && !probe.isParent) {
            return stored;
        }
        range.from = EndOfSubtree(
            std::string_view(*stored).substr(0, probe.clearedLength.value_or(stored->size())));
    }
    return drafted;
}

std::optional<std::string> Draft::LastCode(CodeRange range) {
    std::optional<std::string> drafted;
    std::string code;
    VisitLeaves(root, code, range, true, [&](const LeafRow& leaf) {
        drafted = range.from = leaf.code;
        return false;
    });
    while (const auto stored = storage.LastCode(range)) {
        const Probe probe = Look(*stored);
        if (!probe.clearedLength && !probe.isParent) {
            return stored;
        }
        range.to = stored->substr(0, probe.clearedLength.value_or(stored->size()));
    }
    return drafted;
}

const RecordRow* Draft::WrittenRecord(std::string_view key) const {
    const auto record = records.find(key);
    return record == records.end() ? nullptr : &record->second;
}

// Whatever the draft held in the subtree goes: it is cleared, or lies in a subtree that is. No leaf
// of the draft lies above another, so there is at most one on the way down.
void Draft::Replace(std::string_view code, std::vector<LeafRow> leaves) {
    bool passesCleared = false;
    Node& node = Walk(code, [&](Node& above) {
        passesCleared = passesCleared || above.isCleared;
        if (!leaves.empty()) {
            if (above.leaf) {
                undoSteps.emplace_back(LeafStep{&above, std::exchange(above.leaf, std::nullopt)});
            }
            Set(above.isParent);
        }
    });
    if (node.leaf) {
        undoSteps.emplace_back(LeafStep{&node, std::exchange(node.leaf, std::nullopt)});
    }
    if (!node.children.empty()) {
        undoSteps.emplace_back(ChildrenStep{
            &node, std::exchange(node.children, Children(node.children.get_allocator()))});
    }
    if (!passesCleared && !node.isCleared) {
        Set(node.isCleared);
        hasCleared = true;
    }
    for (LeafRow& leaf : leaves) {
        Node& place = Make(node, std::string_view(leaf.code).substr(code.size()));
        undoSteps.emplace_back(LeafStep{&place, std::exchange(place.leaf, std::move(leaf))});
    }
}

void Draft::Put(RecordRow record) {
    const auto [place, isNew] = records.try_emplace(record.key);
    RecordRow before = std::exchange(place->second, std::move(record));
    if (isNew) {
        undoSteps.emplace_back([this, place] { records.erase(place); });
    } else {
        undoSteps.emplace_back([place, before = std::move(before)] { place->second = before; });
    }
}

// A node that was made since the mark stays, empty, which is as good as not being there.
void Draft::RevertTo(std::size_t mark) {
    struct Undo {
        void operator()(FlagStep& step) const { *step.flag = false; }
        void operator()(LeafStep& step) const { step.node->leaf = std::move(step.before); }
        void operator()(ChildrenStep& step) const { step.node->children = std::move(step.before); }
        void operator()(std::function<void()>& step) const { step(); }
    };
    for (; undoSteps.size() > mark; undoSteps.pop_back()) {
        if (std::holds_alternative<ChildrenStep>(undoSteps.back())) {
            trail.clear();
        }
        std::visit(Undo{}, undoSteps.back());
    }
}

void Draft::Gather(Node& node, std::string& code, bool isWithinCleared, Changes& found) {
    if (node.isCleared) {
        found.cleared.push_back(code);
    } else if (node.isParent && !isWithinCleared) {
        found.parents.push_back(code);
    }
    if (node.leaf) {
        if (node.isCleared) {
            found.atCleared.push_back(found.leaves.size());
        }
        found.leaves.push_back(std::move(*node.leaf));
    }
    const std::size_t length = code.size();
    for (auto& [key, child] : node.children) {
        code.append(key) += KEY_END;
        Gather(child, code, isWithinCleared || node.isCleared, found);
        code.resize(length);
    }
    // While it is still at hand.
    node.children.clear();
}

std::vector<std::string> Draft::Flush() {
    auto changes = std::make_shared<Changes>();
    std::string code;
    trail.clear();
    Gather(root, code, false, *changes);
    changes->records.reserve(records.size());
    for (auto& [key, record] : records) {
        changes->records.push_back(std::move(record));
    }
    std::vector<std::string> changed = changes->cleared;
    storage.Write(std::move(changes));
    return changed;
}

// What the steps took out of the tree lies in the arena too.
void Draft::Discard() {
    undoSteps = {};
    trail.clear();
    root.children.clear();
    root.leaf.reset();
    root.isCleared = root.isParent = false;
    arena.release();
    hasCleared = false;
    records.clear();
}

}  // namespace backend

#pragma once

#include "backend/storage/storage.h"

#include <map>
#include <memory_resource>
#include <variant>

namespace backend {

// The writes of an open transaction, held in memory until they go to the storage in bulk. Reading
// through it gives the storage's leaves as they would be by then.
class Draft {
public:
    explicit Draft(Storage& storage) : storage(storage) {}

    // Reading. `Scan` keeps no order, and visits at least `limit` leaves if there are that many.
    void Scan(const CodeRange& range, std::int64_t limit, const Storage::Visit& visit);
    std::optional<std::string> FirstCode(CodeRange range);
    std::optional<std::string> LastCode(CodeRange range);
    const RecordRow* WrittenRecord(std::string_view key) const;

    // Writing. What lay at `code` and below gives way to `leaves`, which all lie there; so do the
    // leaves above it, unless there are none.
    void Replace(std::string_view code, std::vector<LeafRow> leaves);
    void Put(RecordRow record);

    // Taking back all that was written since a mark.
    std::size_t Mark() const { return undoSteps.size(); }
    void RevertTo(std::size_t mark);

    // Writes it all to the storage, and gives the codes of the changed subtrees in order. Leaves
    // the draft to be discarded.
    std::vector<std::string> Flush();
    void Discard();

private:
    // The draft is a tree of the keys that it touches, a node for each key as it is spelled in a
    // code, so that a write finds its place and all above it in one walk down from the root, and
    // compares short keys rather than long codes. A node's children are in the order of codes.
    // The nodes of a transaction come from an arena of their own, and go all at once at its end.
    struct Node {
        using allocator_type = std::pmr::polymorphic_allocator<>;

        explicit Node(const allocator_type& allocator) : children(allocator) {}
        Node(const Node& other, const allocator_type& allocator)
            : children(other.children, allocator),
              leaf(other.leaf),
              isCleared(other.isCleared),
              isParent(other.isParent) {}
        Node(Node&& other, const allocator_type& allocator)
            : children(std::move(other.children), allocator),
              leaf(std::move(other.leaf)),
              isCleared(other.isCleared),
              isParent(other.isParent) {}

        std::pmr::map<std::pmr::string, Node, std::less<>> children;
        std::optional<LeafRow> leaf;
        bool isCleared = false;  // none lies within another
        bool isParent = false;   // a stored leaf here, if there is one, has made way for children
    };
    using Children = decltype(Node::children);
    static constexpr std::size_t ARENA_BLOCK_BYTES = 256 * 1024;

    // What a write changed, to be put back when it is taken back.
    struct FlagStep {
        bool* flag;
    };
    struct LeafStep {
        Node* node;
        std::optional<LeafRow> before;
    };
    struct ChildrenStep {
        Node* node;
        Children before;
    };
    using UndoStep = std::variant<FlagStep, LeafStep, ChildrenStep, std::function<void()>>;

    struct Probe;

    Probe Look(std::string_view code) const;
    // The child of `node` for one key, and the node that `code` leads to from `node`, each made if
    // it is not there yet.
    static Node& Child(Node& node, std::string_view key);
    static Node& Make(Node& node, std::string_view code);
    // The same from the root, along the trail of the last walk as far as it leads the same way.
    template <typename Pass>
    Node& Walk(std::string_view code, const Pass& pass);
    void Set(bool& flag);
    // The drafted leaves in the range in order, or in reverse, while `visit` returns true.
    template <typename Visit>
    bool VisitLeaves(Node& node, std::string& code, const CodeRange& range, bool backwards,
                     const Visit& visit);
    // Takes all out of the tree, which it leaves empty.
    static void Gather(Node& node, std::string& code, bool isWithinCleared, Changes& found);

    Storage& storage;
    std::pmr::monotonic_buffer_resource arena{ARENA_BLOCK_BYTES};
    Node root{&arena};
    // The code that the last walk from the root followed, and the nodes on its way by depth. Writes
    // mostly come in runs below one player, so the next walk can skip the keys that they share.
    // Nodes only go when a subtree is taken back, or the draft is flushed or discarded.
    std::string trailCode;
    std::vector<Node*> trail;
    bool hasCleared = false;  // since the draft was begun
    std::map<std::string, RecordRow, std::less<>> records;
    std::vector<UndoStep> undoSteps;
};

}  // namespace backend

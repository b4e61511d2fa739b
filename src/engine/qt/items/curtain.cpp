#include "engine/qt/items/curtain.h"

#include "engine/qt/items/scene_snapshot.h"

#include <QQuickWindow>
#include <algorithm>
#include <unordered_set>
#include <vector>

namespace engine {
namespace {

std::vector<Curtain*> curtains;

// Items left unpainted, to be updated once no curtain hides them.
std::unordered_set<QQuickItem*> waiting;

// From the window's root down to the item.
std::vector<const QQuickItem*> Ancestry(const QQuickItem& item) {
    std::vector<const QQuickItem*> chain;
    for (const QQuickItem* at = &item; at; at = at->parentItem()) {
        chain.push_back(at);
    }
    std::ranges::reverse(chain);
    return chain;
}

// Siblings are drawn by their z, and in their order where that is the same.
bool IsDrawnBefore(const QQuickItem& one, const QQuickItem& other) {
    if (one.z() != other.z()) {
        return one.z() < other.z();
    }
    const QList<QQuickItem*> siblings = one.parentItem()->childItems();
    return siblings.indexOf(&one) < siblings.indexOf(&other);
}

// A snapshot taken once shows what was there then: it has to be taken again.
void RetakeSnapshots(QQuickItem& item) {
    if (item.inherits("QQuickShaderEffectSource") && !item.property("live").toBool()) {
        QMetaObject::invokeMethod(&item, "scheduleUpdate");
    }
    for (QQuickItem* child : item.childItems()) {
        RetakeSnapshots(*child);
    }
}

}  // namespace

Curtain::Curtain(QQuickItem* parent) : QQuickItem(parent) {
    curtains.push_back(this);
}

Curtain::~Curtain() {
    std::erase(curtains, this);
    Raise();
}

void Curtain::SetLifted(bool lift) {
    if (std::exchange(lifted, lift) != lift) {
        if (lift) {
            Raise();
        }
        emit liftedChanged();
    }
}

void Curtain::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged && !data.boolValue) {
        Raise();
    }
}

bool Curtain::Hides(QQuickItem& item) {
    const bool hidden = IsCovered(item);
    if (hidden) {
        waiting.insert(&item);
    }
    return hidden;
}

void Curtain::Forget(QQuickItem& item) {
    waiting.erase(&item);
}

bool Curtain::IsCovered(const QQuickItem& item) {
    return std::ranges::any_of(curtains,
                               [&item](const Curtain* curtain) { return curtain->Covers(item); });
}

bool Curtain::IsDown() const {
    return !lifted && isVisible() && window();
}

// What lies beneath is what is drawn before the curtain, and is not inside it.
bool Curtain::Covers(const QQuickItem& item) const {
    if (!IsDown() || item.window() != window()) {
        return false;
    }
    const std::vector<const QQuickItem*> mine = Ancestry(*this);
    const std::vector<const QQuickItem*> theirs = Ancestry(item);
    const auto [atMine, atTheirs] = std::ranges::mismatch(mine, theirs);
    if (atMine == mine.begin() || atMine == mine.end() || atTheirs == theirs.end()) {
        return false;
    }
    return IsDrawnBefore(**atTheirs, **atMine);
}

void Curtain::Raise() {
    std::vector<QQuickItem*> shown;
    for (QQuickItem* item : waiting) {
        if (!IsCovered(*item)) {
            shown.push_back(item);
        }
    }
    for (QQuickItem* item : shown) {
        waiting.erase(item);
        item->update();
    }
    if (!shown.empty() && window()) {
        RetakeSnapshots(*window()->contentItem());
        SceneSnapshot::RetakeAll(*window());
    }
}

}  // namespace engine

/*
 * Turns the tree of visible items into a flat list of sights and answers questions about that
 * list. Sights gathers the texts and objects and lets IsInView drop what is faded, clipped or off
 * the canvas; Shows, SmallTexts and Pressable then narrow the list down. Centers are in canvas
 * coordinates, and the order of the items counts as the order of painting. A Sight points at a
 * live item without owning it, so use it before the scene changes.
 */
#include "apps/dev/screen_reader.h"

#include <QLineF>
#include <algorithm>

#include "engine/qt/items/press_gate.h"
#include "engine/qt/items/rich_label.h"
#include "engine/qt/scene/item_tree.h"
#include "engine/qt/scene/qt_view.h"
#include "engine/scene/object.h"
#include "engine/text/text_tools.h"

namespace apps {
namespace {

// Opacity must be above this to count as seen; exactly 0.02 does not.
constexpr qreal FAINTEST_SEEN = 0.02;

// Line breaks and runs of blanks in a label become single blanks, so that a target written on one
// line can match it. Any other kind of item gives an empty text.
std::string TextOf(const QQuickItem& item) {
    if (const auto* label = qobject_cast<const engine::RichLabel*>(&item)) {
        return label->PlainText().simplified().toStdString();
    }
    return item.inherits("QQuickTextInput") ? item.property("displayText").toString().toStdString()
                                            : "";
}

// Climbs to the nearest item that has a view, starting with the item itself, so a nameless part
// goes by the path of the object it lies in.
std::string PathOf(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (engine::View* view = engine::QtView::Of(item)) {
            return engine::Object::Of(view).Path();
        }
    }
    return "";
}

// Also true when both are the same item, which isAncestorOf alone would deny.
bool Holds(const QQuickItem* outer, const QQuickItem* inner) {
    return outer == inner || outer->isAncestorOf(inner);
}

bool IsList(const QQuickItem& item) {
    return item.inherits("QQuickFlickable");
}

// A scenario may leave out a copy's "(Clone)".
std::string Plain(std::string_view path) {
    // The slashes at both ends make comparisons go by whole names: "Button" becomes "/Button/",
    // which ends "/Menu/Button/" but not "/Menu/BigButton/".
    return "/" + engine::ReplaceAll(std::string(path), "(Clone)", "") + "/";
}

// Whether the nearest button round it, if any, takes no press yet.
bool IsInSettlingButton(const QQuickItem& item) {
    for (const QQuickItem* at = &item; at; at = at->parentItem()) {
        // Having the property at all is what marks a button; its value tells whether it is
        // enabled. The nearest one decides, and buttons further out are not asked.
        if (at->property("interactable").isValid()) {
            return engine::PressGate::IsSettling(*at);
        }
    }
    return false;
}

}  // namespace

bool ScreenReader::ShowsPassingThings() const {
    return std::ranges::any_of(engine::VisibleItems(canvas), [](const QQuickItem* item) {
        return item->property("passing").toBool() && item->opacity() > FAINTEST_SEEN;
    });
}

std::vector<Sight> ScreenReader::Sights(bool scrolledAway, bool withCovers) const {
    std::vector<Sight> sights;
    for (QQuickItem* item : engine::VisibleItems(canvas)) {
        // An item without this property gives an invalid value and is neither tappable nor
        // disabled; with it, the item is tappable, and disabled when the value is false.
        const QVariant interactable = item->property("interactable");
        Sight sight{.item = item,
                    .text = TextOf(*item),
                    .isObject = engine::QtView::Of(item) != nullptr,
                    .isTappable = interactable.isValid(),
                    .isDisabled = interactable.isValid() && !interactable.toBool()};
        if (sight.text.empty() && !sight.isObject) {
            continue;
        }
        sight.isSettling = IsInSettlingButton(*item);
        const QPointF center = item->mapToItem(&canvas, item->boundingRect().center());
        if (IsInView(*item, center, scrolledAway)) {
            sight.path = PathOf(item);
            sight.center = {static_cast<float>(center.x()), static_cast<float>(center.y())};
            sights.push_back(std::move(sight));
        }
    }
    if (withCovers) {
        // Built once for the whole list, as it walks all visible items.
        const Covers covers(canvas);
        for (Sight& sight : sights) {
            sight.coveredBy = covers.Of(sight);
        }
    }
    return sights;
}

bool ScreenReader::Shows(const std::string& part, const std::string& within) const {
    return std::ranges::any_of(Sights(), [&](const Sight& sight) {
        // The part has to stand within a single text. The path may match anywhere: "Shop" fits
        // "/Canvas/Shop/Title/" but not "/Canvas/Workshop/Title/".
        return sight.text.find(part) != std::string::npos &&
               (within.empty() || Plain(sight.path).find(Plain(within)) != std::string::npos);
    });
}

// Climbs from the item to the canvas, so the item must lie inside the canvas. Opacities multiply
// on the way: two parents at 0.1 leave 0.01, which is unseen though neither is by itself. Only the
// center is tested for clipping, so an item cut off at its edge still counts.
bool ScreenReader::IsInView(const QQuickItem& item, QPointF center, bool scrolledAway) const {
    qreal opacity = 1;
    bool isCutOff = false;
    for (const QQuickItem* at = &item; at != &canvas; at = at->parentItem()) {
        // Inside a list the answer is yes at once, whatever the opacity or clipping, since
        // scrolling may change where the item stands.
        if (scrolledAway && IsList(*at)) {
            return true;
        }
        opacity *= at->opacity();
        isCutOff = isCutOff || (at->clip() && !at->contains(at->mapFromItem(&canvas, center)));
    }
    return opacity > FAINTEST_SEEN && !isCutOff && canvas.contains(center);
}

std::vector<std::pair<Sight, float>> ScreenReader::SmallTexts(float least) const {
    std::vector<std::pair<Sight, float>> small;
    for (const Sight& sight : Sights(false, true)) {
        const auto* label = qobject_cast<const engine::RichLabel*>(sight.item);
        if (!label || !sight.coveredBy.empty()) {
            continue;
        }
        // Scaled or turned, a unit of the label's own is as long as this on the canvas.
        const qreal unit = QLineF(label->mapToItem(&canvas, QPointF(0, 0)),
                                  label->mapToItem(&canvas, QPointF(0, 1)))
                               .length();
        // A label drawn at 20 and scaled by half counts as 10, and is reported when least is 12. A
        // size of 0 is left out.
        const auto size = static_cast<float>(label->DrawnSize() * unit);
        if (size > 0 && size < least) {
            small.emplace_back(sight, size);
        }
    }
    return small;
}

// Walks all visible items anew on each call; for many sights, ask Sights for the covers instead.
std::string ScreenReader::CoverOf(const Sight& sight) const {
    return Covers(canvas).Of(sight);
}

ScreenReader::Covers::Covers(QQuickItem& canvas) : targets(canvas) {
    const std::vector<QQuickItem*> painted = engine::VisibleItems(canvas);
    for (std::size_t at = 0; at < painted.size(); ++at) {
        paintOrder.emplace(painted[at], at);
    }
}

std::string ScreenReader::Covers::Of(const Sight& sight) const {
    const QQuickItem* taker = targets.At({sight.center.x, sight.center.y});
    // A taker inside the sight, or one that encloses it, such as the button round a label, is no
    // cover.
    if (!taker || Holds(sight.item, taker) || Holds(taker, sight.item)) {
        return "";
    }

    // The sight may be drawn on top of the taker, or be the look of the button that it serves.
    const auto placeOf = [this](const QQuickItem* item) {
        const auto found = paintOrder.find(item);
        // An item missing from the order ranks above all that are in it.
        return found == paintOrder.end() ? paintOrder.size() : found->second;
    };
    const bool isOnTop = placeOf(sight.item) > placeOf(taker);
    const QQuickItem* button = taker->parentItem();
    // Catches a label and a press area that are siblings in one button: neither holds the other,
    // but the area's parent is a button that holds the label.
    const bool isItsLook = button->property("interactable").isValid() && Holds(button, sight.item);
    return isOnTop || isItsLook ? "" : PathOf(taker);
}

// Stricter than the test for covers: the tap has to land on the button itself or on something
// inside it. The order of the sights is kept.
std::vector<Sight> ScreenReader::Pressable(std::vector<Sight> sights) const {
    const engine::PointerTargets targets(canvas);
    std::erase_if(sights, [&targets](const Sight& sight) {
        if (!sight.isTappable || sight.isDisabled || sight.isSettling) {
            return true;
        }
        const QQuickItem* taker = targets.At({sight.center.x, sight.center.y});
        return !taker || !Holds(sight.item, taker);
    });
    return sights;
}

// Each round appends to the last, which puts path matches before text matches. A part of a text
// counts only when both earlier rounds found nothing: "Play" finds "Play again" only if no object
// and no whole text is called "Play". A sight that fits both by path and by text appears twice.
std::vector<Sight> ScreenReader::Matching(const std::vector<Sight>& sights,
                                          std::string_view target) {
    std::vector<Sight> matches;
    const auto take = [&](const auto& wanted) {
        std::ranges::copy_if(sights, back_inserter(matches), wanted);
    };
    take([target](const Sight& sight) {
        return sight.isObject && Plain(sight.path).ends_with(Plain(target));
    });
    take([target](const Sight& sight) { return sight.text == target; });
    if (matches.empty()) {
        take([target](const Sight& sight) { return sight.text.find(target) != std::string::npos; });
    }
    return matches;
}

void ScreenReader::ScrollIntoView(const Sight& sight) {
    // Goes from the innermost list outwards. The offset is measured afresh for each, so an outer
    // list allows for what the inner ones have already moved.
    for (QQuickItem* list = sight.item->parentItem(); list; list = list->parentItem()) {
        if (!IsList(*list)) {
            continue;
        }
        const QPointF offCenter = sight.item->mapToItem(list, sight.item->boundingRect().center()) -
                                  list->boundingRect().center();
        const auto scroll = [list](const char* offset, const char* length, qreal view, qreal by) {
            const qreal range = std::max(0.0, list->property(length).toReal() - view);
            // The clamp keeps the list within its content, so an item near an end does not reach
            // the middle. With a content of 1000 and a view of 300 the range is 700; from 600, a
            // move by 200 stops at 700.
            list->setProperty(offset, std::clamp(list->property(offset).toReal() + by, 0.0, range));
        };
        scroll("contentX", "contentWidth", list->width(), offCenter.x());
        scroll("contentY", "contentHeight", list->height(), offCenter.y());
    }
}

}  // namespace apps

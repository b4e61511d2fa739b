#pragma once

#include <QQuickItem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/qt/scene/item_tree.h"

namespace apps {

// Something that a player can see.
struct Sight {
    QQuickItem* item = nullptr;
    std::string text;  // Without markup; empty for what is not a text.
    std::string path;  // Of the object, or of the one that an unnamed item lies in.
    engine::Vec2 center;
    bool isObject = false;
    bool isTappable = false;
    bool isDisabled = false;
    bool isSettling = false;  // In a button that has come into view too lately to take a press.
    std::string coveredBy;    // The path of what would take a tap meant for it, when asked.
};

// Reads the screen as a player would.
class ScreenReader {
public:
    explicit ScreenReader(QQuickItem& canvas) : canvas(canvas) {}

    // The texts and objects in view, the topmost last. With `scrolledAway`, also those that
    // scrolling could bring into view; `withCovers` tells of each what covers it.
    std::vector<Sight> Sights(bool scrolledAway = false, bool withCovers = false) const;

    // Whether a text in view holds `part`, in or below an object of that path if one is given.
    bool Shows(const std::string& part, const std::string& within) const;

    // Whether something that comes and goes by itself is in view: a banner, or flying rewards.
    bool ShowsPassingThings() const;

    // The path of what would take a tap meant for `sight` away from it; empty when nothing would.
    std::string CoverOf(const Sight& sight) const;

    // The texts in view and uncovered whose smallest letters are drawn under `least` units, each
    // with that size.
    std::vector<std::pair<Sight, float>> SmallTexts(float least) const;

    // The buttons among `sights` that a tap on their middle would press.
    std::vector<Sight> Pressable(std::vector<Sight> sights) const;

    // Those that a target names, the best first: by the end of their path, by their whole text,
    // then by a part of it; on a tie, the first on the screen.
    static std::vector<Sight> Matching(const std::vector<Sight>& sights, std::string_view target);

    // Scrolls the lists round it so that it stands in their middle.
    static void ScrollIntoView(const Sight& sight);

private:
    // What covers each of many sights, while the screen stays as it is: the items are gone through
    // once, not once a sight.
    class Covers {
    public:
        explicit Covers(QQuickItem& canvas);

        std::string Of(const Sight& sight) const;

    private:
        engine::PointerTargets targets;
        std::unordered_map<const QQuickItem*, std::size_t> paintOrder;  // The topmost last.
    };

    bool IsInView(const QQuickItem& item, QPointF center, bool scrolledAway) const;

    QQuickItem& canvas;
};

}  // namespace apps

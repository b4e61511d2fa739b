import QtQuick

// A list, a grid (`columns`) or a row (`horizontal`) of its children, centred across the view.
// With `arranged: false` the children place themselves, within `freeLength`.
Item {
    id: root

    default property alias content: grid.data
    readonly property Item container: arranged ? grid : canvas
    property alias freeContent: canvas.data

    property bool horizontal: false
    property int columns: 1
    property int rows: 1
    property alias spacing: grid.spacing
    property real padding: 20
    property bool arranged: true
    property real freeLength: horizontal ? canvas.childrenRect.width : canvas.childrenRect.height
    property bool scrollable: true
    property bool sticksToEnd: false

    property real position: 0
    property real offset: 0
    readonly property real contentLength: 2 * padding + (!arranged ? freeLength : horizontal ? grid.width : grid.height)
    readonly property real viewLength: horizontal ? width : height
    readonly property real range: Math.max(0, contentLength - viewLength)
    readonly property alias dragging: view.dragging

    signal scrolled

    // These lay out new children first, so they may follow at once on adding some.
    function scrollTo(share: real) {
        grid.forceLayout();
        view.jumpTo(share * range);
    }

    function reveal(item: Item) {
        grid.forceLayout();
        const corner = item.mapToItem(view.contentItem, 0, 0);
        view.jumpTo((horizontal ? corner.x : corner.y) - padding);
    }

    onPositionChanged: {
        if (!view.reporting)
            scrollTo(position);
    }
    onOffsetChanged: {
        if (!view.reporting) {
            const wanted = offset;
            grid.forceLayout();
            view.jumpTo(wanted);
        }
    }
    onRangeChanged: {
        if (sticksToEnd && view.atEnd && !view.moving)
            view.jumpTo(range);
        else
            view.report();
    }

    Flickable {
        id: view

        readonly property real travel: root.horizontal ? contentX : contentY
        property bool reporting: false
        property bool atEnd: true

        function jumpTo(place: real) {
            cancelFlick();
            view[root.horizontal ? "contentX" : "contentY"] = Math.max(0, Math.min(root.range, place));
            report();
        }

        function report() {
            reporting = true;
            root.offset = travel;
            if (root.range > 0)
                root.position = Math.max(0, Math.min(1, travel / root.range));
            atEnd = travel >= root.range - root.padding;
            reporting = false;
        }

        anchors.fill: parent
        clip: true
        interactive: root.scrollable
        flickableDirection: root.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
        contentWidth: root.horizontal ? root.contentLength : width
        contentHeight: root.horizontal ? height : root.contentLength
        maximumFlickVelocity: 9000
        flickDeceleration: 4000
        onTravelChanged: {
            report();
            root.scrolled();
        }

        Grid {
            id: grid

            // A grid that is not yet full keeps its cells where they will be.
            readonly property real fullWidth: root.columns > 1 && visibleChildren.length > 0
                ? Math.max(width, root.columns * (visibleChildren[0].width + spacing) - spacing) : width

            x: root.horizontal ? root.padding : (view.width - fullWidth) / 2
            y: root.horizontal ? (view.height - height) / 2 : root.padding
            columns: root.horizontal ? -1 : root.columns
            rows: root.horizontal ? root.rows : -1
            flow: root.horizontal ? Grid.TopToBottom : Grid.LeftToRight
            spacing: 18
            horizontalItemAlignment: Grid.AlignHCenter
            verticalItemAlignment: Grid.AlignVCenter
        }

        Item {
            id: canvas

            x: root.horizontal ? root.padding : 0
            y: root.horizontal ? 0 : root.padding
            width: root.horizontal ? 0 : view.width
            height: root.horizontal ? view.height : 0
        }
    }

    Rectangle {
        readonly property real length: Math.max(60, root.viewLength * root.viewLength / Math.max(1, root.contentLength))
        readonly property real place: root.position * (root.viewLength - length)

        x: root.horizontal ? place : root.width - 14
        y: root.horizontal ? root.height - 14 : place
        width: root.horizontal ? length : 10
        height: root.horizontal ? 10 : length
        radius: 5
        color: Theme.steel
        visible: root.range > 0
        opacity: view.moving ? 0.9 : 0

        Behavior on opacity {
            NumberAnimation { duration: 250 }
        }
    }
}

import Engine
import QtQuick
import QtQuick3D

// A 3D view with a clear background, for a StageCamera, figures and props. Y is up, and an
// unturned camera looks down -Z at figures that face it.
Item {
    id: stage

    default property alias nodes: view.data
    readonly property Item container: view
    property alias camera: view.camera
    // Multisampling, which is dear without a graphics card.
    property bool smoothEdges: true
    readonly property alias accelerated: hand.accelerated

    View3D {
        id: view

        readonly property size designSize: Qt.size(1080, 1920)
        // A view draws a pixel for each unit of its size, however small the canvas is shown.
        readonly property real pixelsPerUnit:
            Math.min(Window.width / designSize.width, Window.height / designSize.height) || 1

        width: stage.width * pixelsPerUnit
        height: stage.height * pixelsPerUnit
        scale: 1 / pixelsPerUnit
        transformOrigin: Item.TopLeft
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Transparent
            tonemapMode: SceneEnvironment.TonemapModeNone
            antialiasingMode: stage.smoothEdges ? SceneEnvironment.MSAA : SceneEnvironment.NoAA
            antialiasingQuality: SceneEnvironment.High
        }

        StageHand { id: hand }
    }
    FrameAnimation {
        running: hand.canDraw && stage.visible
        onTriggered: hand.prepareNextFrame()
    }
}

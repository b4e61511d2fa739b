import Engine
import QtQuick
import QtQuick3D

// A 3D view with a clear background, for a StageCamera, figures and props. Y is up, and an
// unturned camera looks down -Z at figures that face it.
View3D {
    id: stage

    // Multisampling. It costs about a fifth of the frame rate without a graphics card.
    property bool smoothEdges: true
    readonly property Node container: scene

    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Transparent
        tonemapMode: SceneEnvironment.TonemapModeNone
        antialiasingMode: stage.smoothEdges ? SceneEnvironment.MSAA : SceneEnvironment.NoAA
        antialiasingQuality: SceneEnvironment.High
    }

    StageHand { id: hand }
    FrameAnimation {
        running: hand.canDraw && stage.visible
        onTriggered: hand.prepareNextFrame()
    }
}

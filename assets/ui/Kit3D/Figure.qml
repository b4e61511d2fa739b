import Engine
import QtQuick
import QtQuick3D

// A dressed, animated character, about 2 units tall, that stands on its origin and faces +Z.
Node {
    id: figure

    property alias look: mesh.look
    // Few triangles and bolder ink, for a figure that is one of many and small on the screen.
    property bool distant: false
    property bool shadow: true
    // A coloured outline in place of the ink; a width of 0 is none and 5 is bold.
    property color outlineColor: "black"
    property real outlineWidth: 0
    // The animator's bools that are set from the start.
    property var startBools: []

    function setBool(name: string, value: bool) {
        mesh.setBool(name, value);
    }

    function setTrigger(name: string) {
        mesh.setTrigger(name);
    }

    function setSpeed(speed: real) {
        mesh.setSpeed(speed);
    }

    function currentClip(): string {
        return mesh.currentClip();
    }

    Component.onCompleted: startBools.forEach(name => mesh.setBool(name, true))

    Node {
        id: body

        visible: mesh.ready
        scale: Qt.vector3d(mesh.unit, mesh.unit, mesh.unit)

        Model {
            readonly property FigureGeometry shape: FigureGeometry {
                id: mesh
                node: figure
                detail: figure.distant ? 0.36 : 0.9
                outline: figure.distant ? 1.7 : 0.85
            }

            // Qt cannot measure a geometry that is still empty.
            geometry: mesh.ready ? mesh : null
            materials: ToonMaterial {
                readonly property color tint: figure.outlineColor
                // The shader poses the mesh from these.
                readonly property TextureInput bones: TextureInput {
                    texture: Texture {
                        textureData: mesh.bones
                        minFilter: Texture.Nearest
                        magFilter: Texture.Nearest
                        mipFilter: Texture.None
                    }
                }

                vertexShader: "../../shaders/toon_figure.vert"
                outlineTint: Qt.vector4d(tint.r, tint.g, tint.b, figure.outlineWidth > 0 ? 1 : 0)
                outlineSwell: figure.outlineWidth * 0.16
            }
        }
    }
    Blob {
        visible: figure.shadow && mesh.ready
        y: 0.03
        radius: 0.58 * mesh.girth
    }
}

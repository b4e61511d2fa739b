import QtQuick
import Kit3D

Stage {
    x: 100
    y: 200
    width: 800
    height: 1000

    Node {
        x: 2

        StageCamera {
            objectName: "camera"
            fieldOfView: 90
        }
    }
    Node { objectName: "field" }
}

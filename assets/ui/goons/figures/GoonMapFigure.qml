import Kit
import Kit3D

MapFigure {
    Script.name: "GoonVisual"
}

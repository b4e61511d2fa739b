import Kit
import Kit3D

Figure {
    Script.name: "GoonVisual"
}

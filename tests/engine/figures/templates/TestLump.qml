import Kit3D

Figure {
    look: "lump"
    startBools: ["Fighting"]
}

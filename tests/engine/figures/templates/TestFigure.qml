import Kit3D

Figure {
    look: "bigMo"
    startBools: ["Fighting"]
}

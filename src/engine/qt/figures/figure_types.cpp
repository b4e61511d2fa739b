#include "engine/qt/figures/figure_types.h"

#include <QQmlEngine>

#include "engine/qt/figures/figure_geometry.h"
#include "engine/qt/figures/figure_images.h"
#include "engine/qt/figures/game_clock.h"
#include "engine/qt/figures/stage_hand.h"

namespace engine {

void RegisterFigureTypes(QQmlEngine& qml) {
    qmlRegisterType<FigureGeometry>("Engine", 1, 0, "FigureGeometry");
    qmlRegisterType<GameClock>("Engine", 1, 0, "GameClock");
    qmlRegisterType<PropGeometry>("Engine", 1, 0, "PropGeometry");
    qmlRegisterType<StageHand>("Engine", 1, 0, "StageHand");
    qml.addImageProvider("figure", new FigureImages);
}

}  // namespace engine

/*
 * Registers the QML types under Engine 1 and adds the image provider, which the QML engine then
 * owns and deletes.
 */
#include "engine/qt/figures/figure_types.h"

#include <QQmlEngine>

#include "engine/qt/figures/figure_geometry.h"
#include "engine/qt/figures/figure_images.h"
#include "engine/qt/figures/game_clock.h"
#include "engine/qt/figures/stage_hand.h"

namespace engine {

void RegisterFigureTypes(QQmlEngine& qml) {
    qmlRegisterTypesAndRevisions<FigureGeometry, GameClock, PropGeometry, StageHand>("Engine", 1);
    qml.addImageProvider("figure", new FigureImages);
}

}  // namespace engine

#pragma once

#include <QtQml/qqmlregistration.h>
#include <QtQuick3D/QQuick3DTextureData>

#include "engine/qt/figures/prop_geometry.h"

namespace engine {

// A skinned mesh and the animator that poses its joints, on the game's clock.
class FigureGeometry : public engine::PropGeometry {
    Q_OBJECT
    QML_ELEMENT
    // Each joint's matrix in the figure's space, times its inverse bind pose: a row of four texels
    // (the matrix's columns) for each bone, which the figure's vertex shader reads.
    Q_PROPERTY(QQuick3DTextureData* bones READ Bones CONSTANT)
    Q_PROPERTY(float girth READ Girth NOTIFY buildChanged)

public:
    FigureGeometry();

    Q_INVOKABLE void setBool(const QString& name, bool value);
    Q_INVOKABLE void setTrigger(const QString& name);
    Q_INVOKABLE void setSpeed(float speed);
    Q_INVOKABLE QString currentClip();

    QQuick3DTextureData* Bones() { return &bones; }
    // How many times as broad as the neutral figure this one is.
    float Girth() const;

signals:
    // After the look's build is taken. Bindings hear of a new look before the figure takes it.
    void buildChanged();

private:
    bool HasWork() const override { return true; }  // It is posed every frame.
    void Prepare() override;
    Look ShownLook() const override;
    bool IsSkinned() const override { return true; }

    // The animator, moved on to the present. It is only ever stepped when somebody needs it.
    figures::Animator& CurrentAnimator();
    void TakeBuild();
    void PoseJoints();

    const figures::Build* build;
    figures::Animator animator;
    double animatedUntil;
    std::vector<std::string> expression;  // What the animator's state has the figure wear.
    QQuick3DTextureData bones;
    QByteArray posed;  // What the bones were last given, so that a still figure costs nothing.
};

}  // namespace engine

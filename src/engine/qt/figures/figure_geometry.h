#pragma once

#include <QMatrix4x4>

#include "engine/qt/figures/prop_geometry.h"

namespace engine {

// A skinned mesh and the animator that poses its joints, on the game's clock.
class FigureGeometry : public PropGeometry {
    Q_OBJECT
    Q_PROPERTY(QVariantList joints MEMBER joints)
    Q_PROPERTY(QList<QMatrix4x4> inverseBindPoses READ InverseBindPoses NOTIFY lookChanged)
    Q_PROPERTY(int boneCount READ BoneCount CONSTANT)
    Q_PROPERTY(float girth READ Girth NOTIFY lookChanged)

public:
    FigureGeometry();

    Q_INVOKABLE void setBool(const QString& name, bool value);
    Q_INVOKABLE void setTrigger(const QString& name);
    Q_INVOKABLE void setSpeed(float speed);
    Q_INVOKABLE QString currentClip();

    QList<QMatrix4x4> InverseBindPoses() const;
    int BoneCount() const { return static_cast<int>(build->skeleton.bones.size()); }
    // How many times as broad as the neutral figure this one is.
    float Girth() const;

private:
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
    QVariantList joints;
    // What the joints were last given, so that a still figure costs nothing.
    std::vector<QObject*> posedJoints;
    std::vector<figures::Transform> poses;
};

}  // namespace engine

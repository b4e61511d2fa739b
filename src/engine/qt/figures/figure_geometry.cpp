#include "engine/qt/figures/figure_geometry.h"

#include <QQuaternion>
#include <QVector3D>

#include "engine/base/errors.h"
#include "engine/time/time.h"

namespace engine {
namespace {

using figures::ModelLibrary;

QVector3D ToVector3D(Vec3 v) {
    return {v.x, v.y, v.z};
}

}  // namespace

FigureGeometry::FigureGeometry()
    : build(&ModelLibrary::Shared().NeutralBuild()),
      animator(build->controller),
      animatedUntil(Time::Now()) {
    connect(this, &PropGeometry::lookChanged, this, &FigureGeometry::TakeBuild);
}

void FigureGeometry::setBool(const QString& name, bool value) {
    RunGuarded([&] { CurrentAnimator().SetBool(name.toStdString(), value); });
}

void FigureGeometry::setTrigger(const QString& name) {
    RunGuarded([&] { CurrentAnimator().SetTrigger(name.toStdString()); });
}

void FigureGeometry::setSpeed(float speed) {
    CurrentAnimator().SetSpeed(speed);
}

QString FigureGeometry::currentClip() {
    return QString::fromStdString(CurrentAnimator().State().name);
}

QList<QMatrix4x4> FigureGeometry::InverseBindPoses() const {
    QList<QMatrix4x4> poses;
    for (const figures::Bone& bone : build->skeleton.bones) {
        poses.emplace_back().translate(ToVector3D(-bone.rest));
    }
    return poses;
}

float FigureGeometry::Girth() const {
    const auto breadth = [](const figures::Bone& bone) { return bone.bulk.x; };
    return breadth(std::ranges::max(build->skeleton.bones, {}, breadth));
}

void FigureGeometry::Prepare() {
    if (CurrentAnimator().State().wears != expression) {
        expression = animator.State().wears;
        Invalidate();
    }
    PropGeometry::Prepare();
    const auto placed = build->skeleton.PlaceJoints(animator.CurrentPose());
    for (qsizetype i = 0; i < std::min<qsizetype>(joints.size(), placed.size()); ++i) {
        const figures::Transform& joint = placed[i];
        auto* jointNode = joints.at(i).value<QObject*>();
        jointNode->setProperty("position", ToVector3D(joint.origin));
        jointNode->setProperty(
            "rotation",
            QQuaternion::fromAxes(ToVector3D(joint.x), ToVector3D(joint.y), ToVector3D(joint.z)));
    }
}

Look FigureGeometry::ShownLook() const {
    Look shown = look;
    for (const std::string& part : expression) {
        shown.Wear(part);
    }
    return look.Empty() ? look : shown;
}

figures::Animator& FigureGeometry::CurrentAnimator() {
    animator.Advance(Time::Now() - animatedUntil);
    animatedUntil = Time::Now();
    return animator;
}

void FigureGeometry::TakeBuild() {
    build = ModelLibrary::Shared().Dress(look).build;
    animator.SetController(build->controller);
}

}  // namespace engine

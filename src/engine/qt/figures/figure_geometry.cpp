#include "engine/qt/figures/figure_geometry.h"

#include <QMetaProperty>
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
    PoseJoints();
}

// Each write makes Qt work out the joint's place in the scene anew and tell the skin, so only the
// joints that moved are written, through properties looked up once.
void FigureGeometry::PoseJoints() {
    const auto placed = build->skeleton.PlaceJoints(animator.CurrentPose());
    const std::size_t count = std::min(static_cast<std::size_t>(joints.size()), placed.size());
    if (count == 0) {
        return;
    }
    posedJoints.resize(count);
    poses.resize(count);
    const QMetaObject& type = *joints.front().value<QObject*>()->metaObject();
    static const QMetaProperty position = type.property(type.indexOfProperty("position"));
    static const QMetaProperty rotation = type.property(type.indexOfProperty("rotation"));
    for (std::size_t i = 0; i < count; ++i) {
        const figures::Transform& joint = placed[i];
        auto* jointNode = joints.at(static_cast<qsizetype>(i)).value<QObject*>();
        if (posedJoints[i] == jointNode && poses[i] == joint) {
            continue;
        }
        posedJoints[i] = jointNode;
        poses[i] = joint;
        position.write(jointNode, ToVector3D(joint.origin));
        rotation.write(jointNode, QQuaternion::fromAxes(ToVector3D(joint.x), ToVector3D(joint.y),
                                                        ToVector3D(joint.z)));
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

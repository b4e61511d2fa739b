/*
 * Poses a dressed figure's joints for each frame and writes their matrices into a texture. The
 * setters, currentClip and Prepare bring the animator up to the present through CurrentAnimator,
 * and PoseJoints relies on Prepare having done so. A new look swaps both the build and the
 * animator's controller.
 */
#include "engine/qt/figures/figure_geometry.h"

#include <algorithm>
#include <array>

#include "engine/base/errors.h"
#include "engine/time/time.h"

namespace engine {
namespace {

using figures::ModelLibrary;

constexpr int BONE_COLUMNS = 4;

}  // namespace

FigureGeometry::FigureGeometry()
    : build(&ModelLibrary::Shared().NeutralBuild()),
      animator(build->controller),
      animatedUntil(Time::Now()) {
    connect(this, &PropGeometry::lookChanged, this, &FigureGeometry::TakeBuild);
    bones.setFormat(QQuick3DTextureData::RGBA32F);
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

float FigureGeometry::Girth() const {
    const auto breadth = [](const figures::Bone& bone) { return bone.bulk.x; };
    // The skeleton needs at least one bone, as the maximum of an empty range is undefined.
    return breadth(std::ranges::max(build->skeleton.bones, {}, breadth));
}

void FigureGeometry::Prepare() {
    // This goes before the base class builds the mesh, so that a changed expression is in the same
    // frame as the pose.
    if (CurrentAnimator().State().wears != expression) {
        expression = animator.State().wears;
        Invalidate();
    }
    PropGeometry::Prepare();
    PoseJoints();
}

// All of a figure's joints go to Qt as one texture, which is a single upload when it is drawn. A
// node for each joint would make Qt work out the joint's place in the scene at every write.
void FigureGeometry::PoseJoints() {
    const std::vector<figures::Bone>& skeleton = build->skeleton.bones;
    const auto placed = build->skeleton.PlaceJoints(animator.CurrentPose());
    // Sixteen floats make four RGBA texels, so a skeleton of 30 joints takes 30 * 64 = 1920 bytes.
    QByteArray matrices(static_cast<qsizetype>(placed.size() * sizeof(float) * 16),
                        Qt::Uninitialized);
    auto* column = reinterpret_cast<float*>(matrices.data());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const figures::Transform& joint = placed[i];
        // Moving by the negative rest position first means that a vertex at the bone's rest point
        // lands exactly on the placed joint. The placed joints must be in the order of the bones.
        const Vec3 origin = joint.Point(-skeleton[i].rest);
        for (const Vec3& axis : {joint.x, joint.y, joint.z}) {
            column = std::ranges::copy(std::array{axis.x, axis.y, axis.z, 0.f}, column).out;
        }
        column = std::ranges::copy(std::array{origin.x, origin.y, origin.z, 1.f}, column).out;
    }
    if (matrices == posed) {
        return;
    }
    posed = matrices;
    bones.setSize({BONE_COLUMNS, static_cast<int>(placed.size())});
    bones.setTextureData(matrices);
}

Look FigureGeometry::ShownLook() const {
    Look shown = look;
    for (const std::string& part : expression) {
        shown.Wear(part);
    }
    // An empty look stays empty, so an expression never appears without a figure.
    return look.Empty() ? look : shown;
}

figures::Animator& FigureGeometry::CurrentAnimator() {
    // The step is in game time, so it is 0 while the clock stands still.
    animator.Advance(Time::Now() - animatedUntil);
    animatedUntil = Time::Now();
    return animator;
}

void FigureGeometry::TakeBuild() {
    build = ModelLibrary::Shared().Dress(look).build;
    animator.SetController(build->controller);
    // Sent last, so that a binding on girth reads the new skeleton.
    emit buildChanged();
}

}  // namespace engine

#include "engine/qt/figures/prop_geometry.h"

#include <QMetaProperty>
#include <QQmlInfo>
#include <cstddef>

#include "engine/base/errors.h"

namespace engine {
namespace {

using figures::ModelLibrary;
using figures::Vertex;

std::vector<PropGeometry*>& Instances() {
    static std::vector<PropGeometry*> instances;
    return instances;
}

template <class T>
QByteArray BytesOf(const std::vector<T>& items) {
    return {reinterpret_cast<const char*>(items.data()),
            static_cast<qsizetype>(items.size() * sizeof(T))};
}

}  // namespace

PropGeometry::PropGeometry() {
    Instances().push_back(this);
    connect(this, &PropGeometry::qualityChanged, this, &PropGeometry::Invalidate);
}

PropGeometry::~PropGeometry() {
    std::erase(Instances(), this);
}

void PropGeometry::PrepareAll(const QQuick3DObject* scene) {
    // By index, because a binding that hears of a new mesh may make another prop. A street has
    // many props, and most have nothing to do.
    for (std::size_t i = 0; i < Instances().size(); ++i) {
        if (Instances()[i]->HasWork() && Instances()[i]->ShowsUnder(scene)) {
            Instances()[i]->Prepare();
        }
    }
}

void PropGeometry::SetLookText(const QString& text) {
    if (text == lookText) {
        return;
    }
    lookText = text;
    look = Look(text.toStdString());
    try {
        const figures::Outfit outfit = ModelLibrary::Shared().Dress(look);
        for (const auto& [name, color] : look.Paints()) {
            ModelLibrary::Shared().ColorOf(color, outfit.colors);
        }
    } catch (const Error& error) {
        qmlWarning(this) << error.what();
        look = {};
    }
    Invalidate();
    emit lookChanged();
}

void PropGeometry::Prepare() {
    if (stale) {
        stale = false;
        RunGuarded([this] { Upload(Build()); });
        emit built();
    }
}

// The node class is private to Qt, so nodes are read through their properties, looked up once as
// this is asked of every prop and its ancestors every frame. Most props are on other stages, in
// menus and screens that are not shown, and finding that out needs no property.
bool PropGeometry::ShowsUnder(const QQuick3DObject* scene) const {
    static const QMetaObject* const nodeType = QMetaType::fromName("QQuick3DNode*").metaObject();
    static const QMetaProperty visible = nodeType->property(nodeType->indexOfProperty("visible"));
    const auto isShown = [](const QQuick3DObject* object) {
        return object->metaObject()->inherits(nodeType) && visible.read(object).toBool();
    };
    const QQuick3DObject* ancestor = node;
    while (ancestor && ancestor != scene) {
        ancestor = ancestor->parentItem();
    }
    if (!ancestor) {
        return false;
    }
    ancestor = node;
    while (ancestor && ancestor != scene && isShown(ancestor)) {
        ancestor = ancestor->parentItem();
    }
    return ancestor == scene;
}

figures::Mesh PropGeometry::Build() const {
    const ModelLibrary& library = ModelLibrary::Shared();
    const figures::Outfit outfit = library.Dress(ShownLook());
    if (!exhibit) {
        return BuildMesh(library, outfit, {detail, outline});
    }
    figures::Mesh mesh = BuildExhibit(library, outfit, {detail, outline});
    const float scale = figures::MODEL_UNITS / std::max(mesh.Reach(), 1.f);
    mesh.Move(figures::Transform::Scaling(figures::UNIT_SCALE * scale));
    return mesh;
}

void PropGeometry::Upload(const figures::Mesh& mesh) {
    ready = !mesh.indices.empty();
    if (!ready) {
        return;
    }
    clear();
    setStride(sizeof(Vertex));
    setVertexData(BytesOf(mesh.vertices));
    setIndexData(BytesOf(mesh.indices));
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    addAttribute(Attribute::PositionSemantic, offsetof(Vertex, position), Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, offsetof(Vertex, normal), Attribute::F32Type);
    addAttribute(Attribute::ColorSemantic, offsetof(Vertex, color), Attribute::F32Type);
    // The shaders read gloss and glow as the two texture coordinates.
    addAttribute(Attribute::TexCoord0Semantic, offsetof(Vertex, gloss), Attribute::F32Type);
    if (IsSkinned()) {
        addAttribute(Attribute::JointSemantic, offsetof(Vertex, joints), Attribute::I32Type);
        addAttribute(Attribute::WeightSemantic, offsetof(Vertex, weights), Attribute::F32Type);
    }
    // A cube that holds the mesh in any pose.
    const float reach = mesh.Reach();
    setBounds({-reach, -reach, -reach}, {reach, reach, reach});
    update();
}

}  // namespace engine

#pragma once

#include <QtQml/qqmlregistration.h>
#include <QtQuick3D/QQuick3DGeometry>

#include "engine/figures/mesh_builder.h"

namespace engine {

// The mesh of a look. It is built when a stage first draws its node, and not before.
class PropGeometry : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuick3DObject* node MEMBER node)
    Q_PROPERTY(QString look READ LookText WRITE SetLookText NOTIFY lookChanged)
    Q_PROPERTY(float detail MEMBER detail NOTIFY qualityChanged)
    Q_PROPERTY(float outline MEMBER outline NOTIFY qualityChanged)
    Q_PROPERTY(bool exhibit MEMBER exhibit NOTIFY qualityChanged)
    Q_PROPERTY(bool ready MEMBER ready NOTIFY built)
    Q_PROPERTY(float unit READ Unit CONSTANT)

public:
    PropGeometry();
    ~PropGeometry() override;

    // Brings up to date whatever shows under `scene`.
    static void PrepareAll(const QQuick3DObject* scene);

    QString LookText() const { return lookText; }
    void SetLookText(const QString& text);

    // The scale that turns model units into a stage's.
    float Unit() const { return 1 / figures::MODEL_UNITS; }

signals:
    void lookChanged();
    void qualityChanged();
    void built();

protected:
    // Gets ready for the frame about to be drawn, if there is something to do.
    virtual bool HasWork() const { return stale; }
    virtual void Prepare();
    virtual Look ShownLook() const { return look; }
    virtual bool IsSkinned() const { return false; }

    void Invalidate() { stale = true; }

    Look look;  // Empty when the text names something that does not exist.

private:
    bool ShowsUnder(const QQuick3DObject* scene) const;
    figures::Mesh Build() const;
    void Upload(const figures::Mesh& mesh);

    QQuick3DObject* node = nullptr;
    QString lookText;
    float detail = 1;
    float outline = 1;
    bool exhibit = false;
    bool ready = false;
    bool stale = true;
};

}  // namespace engine

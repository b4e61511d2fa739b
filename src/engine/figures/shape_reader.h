#pragma once

#include "engine/figures/model_files.h"

namespace engine::figures {

// Reads the shapes of parts, once the palette and the skeleton are known.
class ShapeReader {
public:
    ShapeReader(ModelFiles& files, const ModelLibrary& library, const Skeleton& skeleton)
        : files(files), library(library), skeleton(skeleton) {}

    Part ReadPart(const std::string& name, const DataNode& node);

private:
    Shape ReadShape(const DataNode& node);
    void ReadForm(const DataNode& node, Shape& shape);
    void ReadOutline(const DataNode& node, Shape& shape);
    void ReadPlace(const DataNode& node, Shape& shape) const;
    void ReadPaint(const DataNode& node, Shape& shape) const;

    ModelFiles& files;
    const ModelLibrary& library;
    const Skeleton& skeleton;
};

}  // namespace engine::figures

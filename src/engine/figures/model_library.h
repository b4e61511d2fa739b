#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/data/data_node.h"
#include "engine/figures/animator.h"
#include "engine/figures/shape.h"

namespace engine::figures {

// Models are drawn in units of which this many make one unit of a stage.
inline constexpr float MODEL_UNITS = 80;

// A body type: the skeleton stretched, and the controller with that type's own clips.
struct Build {
    Skeleton skeleton;
    Controller controller;
};

// A character: a build, what it is made of, and its colours.
struct FigureModel {
    std::string build;
    std::vector<std::string> parts;
    Look::Colors colors;
};

// How a picture of a look is taken.
struct Shot {
    std::optional<Clip> clip;  // Without one the look is shown as an exhibit.
    int frames = 1;            // Side by side, spread over the clip.
    Vec3 turn;
    int focusBone = 0;
    Vec3 focus;      // The picture's centre, from where that bone rests.
    float span = 0;  // Model units across the picture.
    float outline = 1;
    int size = 0;                    // Pixels, unless another size is asked for.
    std::vector<std::string> ahead;  // The looks worth drawing before anybody asks.
};

// How the items of one slot are shown by themselves: on an unseen dummy, turned to their best side.
struct Exhibit {
    std::string build;
    Pose pose;
    Vec3 turn;
};

// A look with its names looked up.
struct Outfit {
    const Build* build = nullptr;
    std::vector<const Part*> parts;
    Look::Colors colors;
};

// Everything in assets/models, checked: whatever one entry names, the library holds.
struct ModelLibrary {
    // The game's library, loaded on first use. It never changes, so any thread may read it.
    static const ModelLibrary& Shared();

    // Throws an Error that names the file and the key.
    static ModelLibrary Load(const std::vector<DataNode>& files);

    // These throw Error for a name that the library doesn't hold.
    Outfit Dress(const Look& look) const;
    const Shot& FindShot(const std::string& name) const;
    // "#rrggbb" or a name, either with an optional brightness in percent: "skin*80". Gives sRGB.
    Vec3 ColorOf(const std::string& color, const Look::Colors& overrides) const;

    const Build& NeutralBuild() const { return builds.at("neutral"); }

    std::map<std::string, Build> builds;
    std::map<std::string, Part> parts;
    std::map<std::string, FigureModel> figures;
    std::map<std::string, Shot> shots;
    std::map<std::string, Exhibit> exhibits;  // By slot.
    Look::Colors palette;
};

}  // namespace engine::figures

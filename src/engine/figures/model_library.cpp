/*
 * Loads the shared library and answers lookups in it. Dress reduces a look to one part for each
 * slot, with a build and colours, and ColorOf follows a colour from name to name until it reaches
 * a hex value.
 */
#include "engine/figures/model_library.h"

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/base/errors.h"
#include "engine/math/color.h"

namespace engine::figures {
namespace {

// More steps than this from a colour's name to its value can only be a circle.
constexpr int MAX_COLOR_STEPS = 16;

std::vector<DataNode> ReadModelFiles() {
    std::vector<DataNode> files;
    // The walk's order is unspecified, which doesn't affect the result: sections are merged into
    // sorted maps, and duplicates are refused.
    for (const auto& file : std::filesystem::recursive_directory_iterator(Assets::Path("models"))) {
        if (file.path().extension() == ".json") {
            files.push_back(
                DataNode::Load(file.path().lexically_relative(Assets::Root()).string()));
        }
    }
    return files;
}

template <typename Value>
const Value& Named(const std::map<std::string, Value>& entries, const std::string& name,
                   const std::string& kind) {
    const auto found = entries.find(name);
    if (found == entries.end()) {
        throw Error("there is no " + kind + " '" + name + "'");
    }
    return found->second;
}

}  // namespace

// The static is initialised once, even if several threads come here first together. If loading
// throws, the next call tries again.
const ModelLibrary& ModelLibrary::Shared() {
    // Never destroyed, because a thread may still be drawing from it as the program ends.
    static const auto* library = new ModelLibrary(Load(ReadModelFiles()));
    return *library;
}

Outfit ModelLibrary::Dress(const Look& look) const {
    Outfit outfit{&NeutralBuild(), {}, look.Paints()};
    std::map<std::string, const Part*> bySlot;
    const auto wear = [&](const std::string& name) {
        const Part& part = Named(parts, name, "figure or part");
        // A later name takes over the slot, so an item written after a figure replaces what that
        // figure had there.
        bySlot[part.slot] = &part;
    };
    for (const std::string& name : look.Names()) {
        if (const auto figure = figures.find(name); figure != figures.end()) {
            outfit.build = &builds.at(figure->second.build);
            // insert keeps entries that exist, so the look's own paints win over a figure's.
            outfit.colors.insert(figure->second.colors.begin(), figure->second.colors.end());
            std::ranges::for_each(figure->second.parts, wear);
        } else {
            wear(name);
        }
    }
    // Gathered once the slots are settled, so a part that was replaced hides nothing.
    std::set<std::string> hidden;
    for (const auto& [slot, part] : bySlot) {
        hidden.insert(part->hides.begin(), part->hides.end());
    }
    for (const auto& [slot, part] : bySlot) {
        if (!hidden.contains(slot)) {
            outfit.parts.push_back(part);
        }
    }
    return outfit;
}

const Shot& ModelLibrary::FindShot(const std::string& name) const {
    return Named(shots, name, "shot");
}

Vec3 ModelLibrary::ColorOf(const std::string& color, const Look::Colors& overrides) const {
    std::string name = color;
    float brightness = 1;
    for (int step = 0; step < MAX_COLOR_STEPS; ++step) {
        if (const auto star = name.find('*'); star != name.npos) {
            const auto percent = ParseInteger(name.substr(star + 1));
            if (!percent) {
                throw Error("'" + name + "' is not a colour");
            }
            // Percentages multiply along the way: "skin*80", where skin is "base*50", ends at 0.4.
            brightness *= static_cast<float>(*percent) / 100;
            name.resize(star);
        }
        if (name.starts_with('#')) {
            const Color value = Color::FromHex(name);
            return Vec3{value.r, value.g, value.b} * brightness;
        }
        // Overrides come first at each step, so one that names itself runs out of steps and throws
        // instead of reaching the palette.
        name = Named(overrides.contains(name) ? overrides : palette, name, "colour");
    }
    throw Error("the colour '" + color + "' is defined by itself");
}

}  // namespace engine::figures

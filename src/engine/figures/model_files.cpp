/*
 * Merges the model files into a table of entries for each section, then helps readers to check
 * what they take out. The constructor refuses unknown sections and entries that are defined twice.
 * The readers fail on the node that holds the bad value, so an error is tied to its place in the
 * data.
 */
#include "engine/figures/model_files.h"

#include <fmt/format.h>

#include "engine/base/errors.h"

namespace engine::figures {

ModelFiles::ModelFiles(const std::vector<DataNode>& files) {
    // Creating the sections up front lets one that no file mentions read as empty, while an
    // unknown name is still told apart.
    for (const char* name :
         {"rig", "builds", "palette", "parts", "figures", "poses", "clips", "shots", "exhibits"}) {
        sections[name] = {};
    }
    for (const DataNode& file : files) {
        for (const std::string& name : file.Keys()) {
            const DataNode section = file[name];
            section.Require(sections.contains(name), "unknown section");
            for (const std::string& key : section.Keys()) {
                // emplace keeps the first definition and reports false for a second, so the order
                // of the files can't decide which one wins.
                const bool isNew = sections[name].emplace(key, section[key]).second;
                section[key].Require(isNew, "another file defines it too");
            }
        }
    }
}

const DataNode& ModelFiles::Required(const std::string& section, const std::string& name) const {
    if (!sections.at(section).contains(name)) {
        throw Error(fmt::format("no model file defines {}.{}", section, name));
    }
    return sections.at(section).at(name);
}

std::string ModelFiles::NameIn(const std::string& section, const DataNode& reference) const {
    if (!sections.at(section).contains(reference.Text())) {
        reference.Fail(fmt::format("there is no '{}' among the {}", reference.Text(), section));
    }
    return reference.Text();
}

void AllowKeys(const DataNode& node, std::initializer_list<std::string_view> keys) {
    for (const std::string& key : node.Keys()) {
        if (std::ranges::find(keys, key) == keys.end()) {
            node.Fail(fmt::format("unknown key '{}'", key));
        }
    }
}

Vec3 ReadVector(const DataNode& node) {
    if (!node.IsList()) {
        return UNIT_SCALE * node.Float();
    }
    const std::vector<DataNode> items = node.Items();
    node.Require(items.size() >= 2, "expected at least x and y");
    // A missing z counts as 0: [3, 4] becomes (3, 4, 0).
    return {items[0].Float(), items[1].Float(), items.size() > 2 ? items[2].Float() : 0};
}

Vec3 ReadVector(const DataNode& node, std::string_view key, Vec3 fallback) {
    return node.Has(key) ? ReadVector(node[key]) : fallback;
}

int ReadCount(const DataNode& node, std::string_view key) {
    const int count = node.Int(key, 1);
    if (count < 1) {
        // Reached only if the key is present, as leaving it out gives 1.
        node[key].Fail("must be at least 1");
    }
    return count;
}

std::vector<std::string> ReadTexts(const DataNode& node) {
    if (!node.IsList()) {
        return {node.Text()};
    }
    std::vector<std::string> texts = node.List([](const DataNode& item) { return item.Text(); });
    // Callers that cycle through the texts can count on at least one.
    node.Require(!texts.empty(), "must not be empty");
    return texts;
}

int ReadBone(const DataNode& node, const Skeleton& skeleton) {
    const std::optional<int> bone = skeleton.Find(node.Text());
    if (!bone) {
        node.Fail(fmt::format("there is no bone '{}'", node.Text()));
    }
    return *bone;
}

std::vector<std::string> ReadPaints(const DataNode& node, const ModelLibrary& library,
                                    const Look::Colors& overrides) {
    std::vector<std::string> colors = ReadTexts(node);
    try {
        for (const std::string& color : colors) {
            // Called for its exception alone; the colour itself is not kept.
            library.ColorOf(color, overrides);
        }
    } catch (const Error& error) {
        node.Fail(error.what());
    }
    return colors;
}

Look::Colors ReadOverrides(const DataNode& owner, const ModelLibrary& library) {
    Look::Colors overrides;
    if (!owner.Has("colors")) {
        return overrides;
    }
    const DataNode colors = owner["colors"];
    for (const std::string& name : colors.Keys()) {
        colors[name].Require(library.palette.contains(name), "is not in the palette");
        overrides[name] = colors[name].Text();
    }
    // Checks wait for the whole set, since one override may name another. If a is "b" and b is
    // "a", the circle shows only once both are in.
    for (const std::string& name : colors.Keys()) {
        ReadPaints(colors[name], library, overrides);
    }
    return overrides;
}

}  // namespace engine::figures

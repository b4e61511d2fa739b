#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "engine/data/data_node.h"
#include "engine/figures/model_library.h"

namespace engine::figures {

// The model files merged by section, and the checks that their readers share.
class ModelFiles {
public:
    using Section = std::map<std::string, DataNode>;

    explicit ModelFiles(const std::vector<DataNode>& files);

    const Section& operator[](const std::string& section) const { return sections.at(section); }
    const DataNode& Required(const std::string& section, const std::string& name) const;

    // The text of `reference`, which must name an entry of `section`.
    std::string NameIn(const std::string& section, const DataNode& reference) const;

    // Reads the entry that `reference` names, unless that leads round in a circle.
    template <class Read>
    auto Follow(const std::string& section, const DataNode& reference, Read read) {
        const std::string name = NameIn(section, reference);
        reference.Require(std::ranges::count(trail, name) == 0, "leads round in a circle");
        trail.push_back(name);
        auto value = read(sections.at(section).at(name));
        trail.pop_back();
        return value;
    }

private:
    std::map<std::string, Section> sections;
    std::vector<std::string> trail;  // The entries being followed, outermost first.
};

// Fails on any other key, which catches misspellings.
void AllowKeys(const DataNode& node, std::initializer_list<std::string_view> keys);

// [x, y, z], [x, y] or one number for all three.
Vec3 ReadVector(const DataNode& node);
Vec3 ReadVector(const DataNode& node, std::string_view key, Vec3 fallback);

// A whole number of at least 1, which is also what leaving it out means.
int ReadCount(const DataNode& node, std::string_view key);

// One text or a list of them.
std::vector<std::string> ReadTexts(const DataNode& node);

int ReadBone(const DataNode& node, const Skeleton& skeleton);

// One colour or a list of them, each of which the library's palette must be able to resolve.
std::vector<std::string> ReadPaints(const DataNode& node, const ModelLibrary& library,
                                    const Look::Colors& overrides = {});

// The "colors" of a shape or a figure, if it has any.
Look::Colors ReadOverrides(const DataNode& owner, const ModelLibrary& library);

}  // namespace engine::figures

/*
 * Builds the library from the parsed model files in order of dependence: palette and skeleton,
 * then parts, poses and clips, and last the builds, figures, shots and exhibits that name them.
 * Names are checked as they are read, and poses and clips are copied into the entries that use
 * them. A bad entry throws and ends the whole load. A Loader serves once, because Load moves the
 * library out of it.
 */
#include "engine/figures/shape_reader.h"

namespace engine::figures {
namespace {

constexpr float DEFAULT_FADE = 0.15f;

// Turns the sections of the model files into a library, each after those that it names.
class Loader {
public:
    explicit Loader(const std::vector<DataNode>& roots) : files(roots) {}

    ModelLibrary Load() && {
        ReadPalette();
        ReadSkeleton();
        // Shapes name colours and bones, so the palette and the skeleton have to be complete by
        // now.
        ShapeReader shapes(files, library, skeleton);
        for (const auto& [name, node] : files["parts"]) {
            library.parts[name] = shapes.ReadPart(name, node);
        }
        for (const auto& [name, node] : files["poses"]) {
            poses[name] = ReadPose(node);
        }
        for (const auto& [name, node] : files["clips"]) {
            clips[name] = ReadClip(node);
        }
        // Called for its exception: NeutralBuild relies on this entry, and Dress starts each
        // outfit from it.
        files.Required("builds", "neutral");
        for (const auto& [name, node] : files["builds"]) {
            library.builds[name] = {ReadBuild(node), ReadController(name)};
        }
        for (const auto& [name, node] : files["figures"]) {
            // Dress looks among the figures first, so a part of the same name could never be worn.
            node.Require(!library.parts.contains(name), "a part has the same name");
            library.figures[name] = ReadFigure(node);
        }
        for (const auto& [name, node] : files["shots"]) {
            library.shots[name] = ReadShot(node);
        }
        for (const auto& [slot, node] : files["exhibits"]) {
            library.exhibits[slot] = ReadExhibit(node);
        }
        // A member is not moved by a plain return, which would copy the whole library.
        return std::move(library);
    }

private:
    void ReadPalette() {
        for (const auto& [name, node] : files["palette"]) {
            library.palette[name] = node.Text();
        }
        // A second pass, because a palette entry may name another that comes later in the
        // alphabet.
        for (const auto& [name, node] : files["palette"]) {
            ReadPaints(node, library);
        }
    }

    void ReadSkeleton() {
        for (const DataNode& node : files.Required("rig", "skeleton").Items()) {
            AllowKeys(node, {"name", "parent", "at"});
            const Vec3 at = node["at"].AsVec3();
            // Searches the bones read so far, so a parent must be listed before its children. A
            // bone without a parent gets -1.
            const int parent = node.Has("parent") ? ReadBone(node["parent"], skeleton) : -1;
            // In the unstretched skeleton a bone rests where it was authored, so both places are
            // the same.
            skeleton.bones.push_back({node["name"].Text(), parent, at, at});
        }
    }

    // A key may name one bone or, without its ".L", a pair.
    void CheckBoneKey(const DataNode& node, const std::string& key) const {
        node[key].Require(skeleton.Find(key) || skeleton.Find(key + ".L"), "is not a bone");
    }

    std::vector<std::string> ReadPartNames(const DataNode& list) const {
        return list.List([this](const DataNode& item) { return files.NameIn("parts", item); });
    }

    // Angles are written as for the left side, so "arm" poses both arms symmetrically.
    Pose ReadPose(const DataNode& node) {
        for (const std::string& key : node.Keys()) {
            if (key != "like" && key != "shift") {
                CheckBoneKey(node, key);
            }
        }
        Pose pose{std::vector<Vec3>(skeleton.bones.size()), {}};
        if (node.Has("like")) {
            // Reads the other pose from its node and not from `poses`, which may not hold it yet.
            // So poses can build on each other whatever their names' order.
            pose = files.Follow("poses", node["like"],
                                [this](const DataNode& other) { return ReadPose(other); });
        }
        pose.shift = ReadVector(node, "shift", pose.shift);
        for (std::size_t i = 0; i < pose.turns.size(); ++i) {
            const Bone& bone = skeleton.bones[i];
            // A key for the bone itself wins over one for its pair. With neither, the turn from
            // "like" or the zero turn stays.
            const std::string key = node.Has(bone.name) ? bone.name : bone.PairName();
            if (node.Has(key)) {
                // Mirroring across x keeps the turn about x and reverses the other two: "arm" at
                // [10, 20, 30] gives the right arm [10, -20, -30]. A key with the right bone's own
                // name is flipped as well.
                const Vec3 side = bone.IsRight() ? Vec3{1, -1, -1} : UNIT_SCALE;
                pose.turns[i] = Scaled(node[key].AsVec3(), side);
            }
        }
        return pose;
    }

    // A key is [seconds, pose], or [seconds, pose, pose, times] to go to and fro until then.
    void AddKey(const DataNode& key, Clip& clip) const {
        const bool repeats = key.Items().size() > 2;
        const std::vector<DataNode> items = key.Items(repeats ? 4 : 2);
        // The time since the previous key is what a repeating key divides among its steps.
        const float from = clip.keys.empty() ? 0 : clip.Length();
        const float to = items[0].Float();
        // The first key may stand at 0; each later one must lie strictly after the one before.
        key.Require(clip.keys.empty() || to > from, "keys must follow each other in time");
        // Each time is two steps, one to either pose. After a key at 1 second, [3, a, b, 2] adds a
        // at 1.5, b at 2, a at 2.5 and b at 3, so it ends on the second pose.
        const int steps = repeats ? 2 * items[3].Int() : 1;
        for (int step = 0; step < steps; ++step) {
            clip.keys.push_back({Lerp(from, to, static_cast<float>(step + 1) / steps),
                                 poses.at(files.NameIn("poses", items[1 + step % 2]))});
        }
    }

    Clip ReadClip(const DataNode& node) const {
        AllowKeys(node, {"loop", "keys"});
        Clip clip{{}, node.Bool("loop", false)};
        for (const DataNode& key : node["keys"].Items()) {
            AddKey(key, clip);
        }
        // Has to come before the next check, as Length reads the last key.
        node.Require(!clip.keys.empty(), "needs a key");
        // A single key at 0 seconds will do for a held pose, but not for a loop, whose time wraps
        // round its length.
        node.Require(!clip.loops || clip.Length() > 0, "a loop needs a length");
        return clip;
    }

    Skeleton ReadBuild(const DataNode& node) const {
        std::map<std::string, Vec3> bulks;
        for (const std::string& key : node.Keys()) {
            CheckBoneKey(node, key);
            // One number stretches evenly: 1.2 becomes (1.2, 1.2, 1.2). The key is passed on as
            // written, be it a bone or a pair.
            bulks[key] = ReadVector(node[key]);
        }
        return skeleton.Stretched(bulks);
    }

    // Each build gets the same list of states from the rig; what differs is the clips that
    // ReadState picks.
    Controller ReadController(const std::string& build) const {
        const DataNode& list = files.Required("rig", "controller");
        const Controller states =
            list.List([&](const DataNode& state) { return ReadState(state, build); });
        // With no condition on the last state, there is one to fall back on when no other applies.
        list.Require(
            !states.empty() && states.back().whileBool.empty() && states.back().onTrigger.empty(),
            "the last state must hold without a bool or a trigger");
        return states;
    }

    AnimatorState ReadState(const DataNode& node, const std::string& build) const {
        AllowKeys(node, {"clip", "while", "on", "stays", "fade", "wears"});
        const std::string name = files.NameIn("clips", node["clip"]);
        // For the clip "run" and the build "tall" this is "run.tall", used if it exists. The plain
        // clip must exist in either case, and the state keeps the plain name, so names agree
        // between builds.
        const std::string ownClip = name + "." + build;
        return {
            .name = name,
            .whileBool = node.Text("while", ""),
            .onTrigger = node.Text("on", ""),
            .stays = node.Bool("stays", false),
            .fade = node.Float("fade", DEFAULT_FADE),
            .wears = node.Has("wears") ? ReadPartNames(node["wears"]) : std::vector<std::string>(),
            .clip = clips.at(clips.contains(ownClip) ? ownClip : name),
        };
    }

    FigureModel ReadFigure(const DataNode& node) const {
        AllowKeys(node, {"build", "parts", "colors"});
        // The build is checked here, which is why Dress can look it up without a check of its own.
        return {files.NameIn("builds", node["build"]), ReadPartNames(node["parts"]),
                ReadOverrides(node, library)};
    }

    Shot ReadShot(const DataNode& node) const {
        AllowKeys(node,
                  {"clip", "frames", "turn", "bone", "focus", "span", "outline", "size", "ahead"});
        Shot shot;
        if (node.Has("clip")) {
            // A shot with a clip must state its span. Without a clip the span stays 0, even if the
            // node gives one.
            shot.clip = clips.at(files.NameIn("clips", node["clip"]));
            shot.span = node["span"].Float();
            node["span"].Require(shot.span > 0, "must be positive");
        }
        shot.frames = ReadCount(node, "frames");
        shot.turn = ReadVector(node, "turn", {});
        shot.focusBone = node.Has("bone") ? ReadBone(node["bone"], skeleton) : 0;
        shot.focus = ReadVector(node, "focus", {});
        shot.outline = node.Float("outline", 1);
        shot.size = node["size"].Int();
        if (node.Has("ahead")) {
            // "ahead" is the start of a name: "item." picks "item.bat" and its like, in
            // alphabetical order. A shot with a clip looks among the figures, any other among the
            // parts.
            for (const auto& [name, entry] : files[shot.clip ? "figures" : "parts"]) {
                if (name.starts_with(node["ahead"].Text())) {
                    shot.ahead.push_back(name);
                }
            }
        }
        return shot;
    }

    Exhibit ReadExhibit(const DataNode& node) const {
        AllowKeys(node, {"build", "pose", "turn"});
        return {files.NameIn("builds", node["build"]),
                poses.at(files.NameIn("poses", node["pose"])), node["turn"].AsVec3()};
    }

    ModelFiles files;
    Skeleton skeleton;
    // Needed during loading alone, as clips and exhibits take copies.
    std::map<std::string, Pose> poses;
    std::map<std::string, Clip> clips;
    ModelLibrary library;
};

}  // namespace

ModelLibrary ModelLibrary::Load(const std::vector<DataNode>& files) {
    return Loader(files).Load();
}

}  // namespace engine::figures

/*
 * Loads small model libraries from JSON text, dresses looks from them and photographs one, then
 * measures the game's own models. A Look is a figure's name with the parts and colours put on it;
 * Dress turns it into the library's parts, from which BuildMesh makes the triangles. The tests
 * cover the messages for mistakes, the rules for slots and hiding, the text form of a look, and
 * the size of the finished meshes.
 */
#include "engine/figures/model_library.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/errors.h"
#include "engine/figures/mesh_builder.h"
#include "engine/figures/photographer.h"

namespace engine::figures {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The helmet and the tiara share the slot "head", but only the helmet hides hair; the tests of
// dressing rest on that difference.
constexpr std::string_view BASE = R"({
  "rig": {"skeleton": [{"name": "root", "at": [0, 0, 0]}], "controller": [{"clip": "idle"}]},
  "builds": {"neutral": {}},
  "poses": {"rest": {}},
  "clips": {"idle": {"keys": [[0, "rest"]]}},
  "palette": {"ink": "#000000", "skin": "#ff0000"},
  "parts": {
    "mop": {"slot": "hair", "ball": 10, "color": "skin", "glow": 1},
    "helmet": {"slot": "head", "hides": ["hair"], "ball": 11, "color": "ink"},
    "tiara": {"slot": "head", "ball": 2, "color": "ink"}
  },
  "figures": {"knight": {"build": "neutral", "parts": ["mop", "helmet"], "colors": {"skin": "#00ff00"}}}
})";

// The base is sound by itself, so a complaint comes from the extra text and must name extra.json.
ModelLibrary LibraryWith(std::string_view extra) {
    return ModelLibrary::Load(
        {DataNode::Parse(BASE, "base.json"), DataNode::Parse(extra, "extra.json")});
}

TEST(ModelLibrary, NamesTheFileAndKeyOfAMistake) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"prats": {}})", "prats: unknown section"},
        {R"({"parts": {"mop": {}}})", "parts.mop: another file defines it too"},
        {R"({"parts": {"a": {"ball": 1, "colour": "ink"}}})", "parts.a: unknown key 'colour'"},
        {R"({"parts": {"a": {"ball": 1, "color": "teal"}}})", "parts.a.color: there is no colour"},
        {R"({"parts": {"a": {"ball": 1, "color": []}}})", "parts.a.color: must not be empty"},
        {R"({"parts": {"a": {"use": "mop", "bone": "tail"}}})", "parts.a.bone: there is no bone"},
        {R"({"parts": {"a": {"shapes": [{"use": "b"}]}}})", "parts.a.shapes[0].use: there is no"},
        {R"({"parts": {"a": {"use": "a"}}})", "parts.a.use: leads round in a circle"},
        {R"({"parts": {"a": {"tube": [[0, 0, 0], [0, 1, 0]]}}})", "parts.a.tube[0]: expected 4"},
        {R"({"palette": {"a": "a*90"}})", "palette.a: the colour 'a*90' is defined by itself"},
        {R"({"poses": {"a": {"tail": [0, 0, 0]}}})", "poses.a.tail: is not a bone"},
        {R"({"clips": {"a": {"keys": [[1, "rest"], [1, "rest"]]}}})", "clips.a.keys[1]: keys must"},
        {R"({"figures": {"a": {"build": "tall", "parts": []}}})", "figures.a.build: there is no"},
    };
    for (const auto& [extra, complaint] : cases) {
        EXPECT_THAT([&] { LibraryWith(extra); },
                    ThrowsMessage<Error>(HasSubstr(fmt::format("extra.json: {}", complaint))));
    }
}

TEST(ModelLibrary, AReplacedHatGivesBackTheHairThatItHid) {
    const ModelLibrary library = LibraryWith("{}");
    // Dress returns pointers into the library's own parts, so addresses are compared and the
    // library has to outlive the result.
    const auto part = [&](const char* name) { return &library.parts.at(name); };

    EXPECT_THAT(library.Dress(Look("knight")).parts, testing::ElementsAre(part("helmet")));
    // The tiara takes the helmet's slot, and with the helmet goes its hold on the hair, so the mop
    // is back.
    EXPECT_THAT(library.Dress(Look("knight+tiara")).parts,
                testing::UnorderedElementsAre(part("mop"), part("tiara")));
    EXPECT_THROW(library.Dress(Look("knight+crown")), Error);
}

TEST(Look, SurvivesBeingWrittenIntoASpriteAddress) {
    const Look look = Look("knight").Wear("tiara").Paint("skin", "#0000ff").Paint("ink", "skin");

    // The colours are written in the order of their names, not in that of painting, and without
    // the "#". A colour may also be given as the name of another, as ink is here.
    EXPECT_EQ(look.Portrait(), "image://figure/portrait/knight+tiara+ink=skin+skin=0000ff");
    EXPECT_EQ(Look(look.Text()), look);
}

TEST(Photograph, ShowsTheLooksOwnColourInsideAnOutlineOnAClearGround) {
    constexpr int SIZE = 64;
    const ModelLibrary library = LibraryWith("{}");
    const Shot shot{.clip = library.NeutralBuild().controller[0].clip, .span = 32, .outline = 3};

    // The tiara is worn to remove the helmet, which would hide the mop. Being a ball of 2, it
    // disappears inside the mop's ball of 10.
    const Picture picture = Photograph(library, Look("knight+tiara+skin=0000ff"), shot, SIZE);

    const auto middleRow = [&](int x) { return picture.pixels[SIZE / 2 * SIZE + x]; };
    EXPECT_EQ(middleRow(SIZE / 2), 0xff0000ff);
    // 64 pixels over a span of 32 make two per unit, so the mop's ball reaches 20 pixels from the
    // middle, to about 12. Pixel 9 is in the outline around it, and pixel 1 is clear ground.
    EXPECT_EQ(middleRow(9), 0xff0f0730);
    EXPECT_EQ(middleRow(1), 0);
}

TEST(GameModels, EveryGoonStaysWithinItsBudgetForAFightInAnyItem) {
    constexpr std::size_t MAX_TRIANGLES = 9'000;
    const ModelLibrary& library = ModelLibrary::Shared();
    const std::vector<DataNode> items = DataNode::Load("data/goons/items.json").Items();
    std::size_t next = 0;
    for (const DataNode& goon : DataNode::Load("data/goons/goons.json").Items()) {
        Look look(goon["model"].Text());
        for (int worn = 0; worn < 4; ++worn) {
            // Four items a quarter of the list apart, moved on by one for the next goon. Of 40
            // items the first goon would wear 0, 10, 20 and 30, the second 1, 11, 21 and 31.
            look.Wear(items[(next + worn * items.size() / 4) % items.size()]["model"].Text());
        }
        ++next;
        const Mesh mesh = BuildMesh(library, library.Dress(look), {.detail = 0.36f});
        EXPECT_LT(mesh.indices.size() / 3, MAX_TRIANGLES) << look.Text();
        // The height may lie between 1.6 and 2.8 once it is divided by MODEL_UNITS, which leaves
        // room for tall headgear.
        EXPECT_NEAR(mesh.Bounds().Size().y / MODEL_UNITS, 2.2, 0.6) << look.Text();
    }
}

}  // namespace
}  // namespace engine::figures

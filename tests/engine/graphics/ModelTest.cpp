/*
 * Bakes models from JSON and checks the resulting triangles, colours and error messages, then
 * decodes meshes from raw bytes. Bake() stores a text under one fixed name and loads it back, so a
 * later call replaces the text of an earlier one. Shapes are compared by enclosed volume, which
 * depends on closed surfaces and on the winding of their triangles. The byte test builds one valid
 * encoding and derives damaged ones from it.
 */
#include <fmt/core.h>

#include <cmath>

#include "engine/content/Bytes.h"
#include "engine/graphics/Mesh.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class ModelTest : public WorldTest {
protected:
    Ref<Mesh> Bake(const std::string& json) {
        content.Put("models/Thing.json", json);
        return content.Require<Mesh>("Thing");
    }
};

/// Right only for a closed mesh that faces outwards: it is measured from a point well outside.
float VolumeOf(const Mesh& mesh) {
    const auto corner = [&](size_t i) { return mesh.Vertices()[mesh.Indices()[i]].position - Vec3(3, 4, 5); };
    float volume = 0;
    for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
        // A sixth of the triple product is the signed volume of the tetrahedron between the
        // triangle and the outside point. Triangles facing away from the point add and those
        // facing it subtract, which leaves the volume enclosed between them.
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    }
    return volume;
}

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwards) {
    // The volumes follow from geometry. A box of 2 bevelled by 1 shrinks to an octahedron, 4/3. A
    // capsule of radius 1 and height 3 is a cylinder of length 1 plus a sphere: pi + 4/3 pi. The
    // four-sided lathe has a square section of area 2 and height 2, giving 4. The tube has that
    // section for a length of 2, then narrows to a point over 3: 4 + 2 = 6.
    const std::pair<const char*, float> cases[] = {
        {R"("box": [1, 2, 3])", 6},
        {R"("box": 2, "bevel": 1)", 4 / 3.0f},
        {R"("box": [2, 3, 2], "taper": 0)", 4},
        {R"("box": 1, "scale": [-1, 1, 1], "mirror": true, "around": 3)", 6},
        {R"("box": 2, "jitter": 0.02)", 8},
        {R"("sphere": 1, "sides": 40, "rings": 20)", kPi * 4 / 3},
        {R"("ico": 1, "detail": 3)", kPi * 4 / 3},
        {R"("dome": [1, 3, 1], "sides": 40, "rings": 10)", kPi * 2},
        {R"("cylinder": [1, 2], "sides": 20, "arc": 180)", kPi},
        {R"("cone": [1, 3], "sides": 40)", kPi},
        {R"("capsule": [1, 3], "sides": 40, "rings": 10)", kPi * 7 / 3},
        {R"("torus": [2, 1], "sides": 30, "rings": 30, "arc": 90)", kPi * kPi},
        {R"("lathe": [[1, 2], [1, 0]], "sides": 4)", 4},
        {R"("extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2)", 6},
        {R"("tube": [[0, 0, 0, 1], [0, 2, 0, 1], [0, 5, 0, 0]], "sides": 4)", 6},
    };
    for (const auto& [shape, volume] : cases) {
        // The tolerance of 2% allows for flat sides in place of curves. A cone with 40 sides, for
        // instance, falls about 0.4% short of the round one.
        EXPECT_NEAR(VolumeOf(*Bake(fmt::format("{{{}}}", shape))), volume, volume * 0.02) << shape;
    }
}

TEST_F(ModelTest, BasesAndInclusionsRecolourThroughThePalette) {
    // "dark" is derived from "stone", so replacing stone has to change it too. #c86400 is 200,
    // 100, 0; half of that is 100, 50, 0, and an opacity of 0.2 becomes 0.2 * 255 = 51.
    content.Put("models/Rock.json",
                R"({"palette": {"dark": "stone*0.5@0.2", "stone": "#ffffff"}, "plane": 1, "color": "dark"})");
    // The first text inherits from Rock. The second includes it as a shape and maps its stone to
    // "rust", a name from the palette of the including model.
    for (const char* json : {R"({"base": "Rock", "palette": {"stone": "#c86400"}})",
                             R"({"palette": {"rust": "#c86400"},
                                 "shapes": [{"model": "Rock", "palette": {"stone": "rust"}}]})"}) {
        EXPECT_THAT(Bake(json)->Vertices().at(0).color, ElementsAre(100, 50, 0, 51)) << json;
    }
}

TEST_F(ModelTest, ErrorsNameThePlace) {
    // The texts go inside the list of shapes, so the second object in the first case has index 1.
    // "Thing" is the name Bake() uses, which makes that model include itself. The last case passes
    // the limit with 20 copies of 20 * 4^3 = 1280 triangles, 25600 together.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"box": 1}, {"bax": 1})", "shapes[1].bax: unknown field"},
        {R"({"box": 1, "color": ["#ffffff", "moss"]})", "shapes[0].color[1]: \"moss\" is neither"},
        {R"({"box": 1, "color": "#ffffff*x"})", "shapes[0].color: expected a number"},
        {R"({"cone": 1, "sides": 2})", "shapes[0].sides: expected a number from 3"},
        {R"({"tube": [[0, 0, 0, 1]]})", "shapes[0].tube: expected at least 2 points"},
        {R"({"model": "Thing"})", "shapes[0].model: the models include each other"},
        {R"({"ico": 1, "detail": 3, "around": 20})", "shapes[0]: more than 21000 triangles"},
    };
    for (const auto& [shapes, message] : cases) {
        const std::string json = fmt::format(R"({{"shapes": [{}]}})", shapes);
        EXPECT_THAT([&] { Bake(json); },
                    ThrowsMessage<ContentError>(HasSubstr(std::string("models/Thing.json: ") + message)));
    }
}

TEST_F(ModelTest, DamagedBytesAreRefused) {
    const auto encode = [](float x, const std::vector<uint16_t>& indices) {
        ByteWriter writer;
        // The three vertices share one position, so a single x can make the whole set invalid.
        writer.WriteArray(std::vector<Vertex>(3, {.position = {x, 0, 0}}));
        writer.WriteArray(indices);
        return writer.bytes;
    };
    const auto decode = [&](const std::string& bytes) { return Mesh({"Thing", "bundle", bytes, content}); };
    const std::string sound = encode(1, {0, 1, 2});
    EXPECT_EQ(decode(sound).TriangleCount(), 1u);

    // Covers each possible cut, from no bytes at all to one byte short.
    for (size_t size = 0; size < sound.size(); ++size)
        EXPECT_THROW(decode(sound.substr(0, size)), ContentError);
    // In turn: a byte left over, an index beyond the three vertices, an incomplete triangle, and a
    // position that is not a number.
    for (const std::string& bytes :
         {sound + "x", encode(1, {0, 1, 3}), encode(1, {0, 1}), encode(NAN, {0, 1, 2})}) {
        EXPECT_THROW(decode(bytes), ContentError);
    }
}

}  // namespace

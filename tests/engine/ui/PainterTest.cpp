/*
 * Runs the painter without a graphics driver and checks the triangles and atlas pictures that it
 * hands out. Paint applies each batch to a bitmap standing for the texture, then records the area,
 * the bounds and one texel of each triangle. Tests build a screen, call Paint and compare these
 * records. The bitmap lives as long as the painter, because later frames send only pictures that
 * are not yet in the atlas.
 */
#include "engine/ui/Painter.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiTest.h"

using namespace engine;

namespace {

// A sprite of one flat colour, so that any texel taken from it identifies it. The attributes go
// into the svg tag.
std::string Square(const std::string& color, const std::string& attributes = "") {
    return R"(<svg width="40" height="40" viewBox="0 0 40 40" )" + attributes +
           R"(><rect width="40" height="40" fill=")" + color + R"("/></svg>)";
}

class PainterTest : public UiTest {
protected:
    static constexpr int kAtlasSide = 128;

    /// Does what the graphics driver would, keeping each triangle's area and the texel at its middle.
    void Paint(const std::optional<Painter::View>& view = std::nullopt) {
        covered = 0;
        texels.clear();
        // Starts inside out, so the first vertex sets both corners. If nothing is painted it stays
        // that way.
        bounds = {Vec2(1e6f), Vec2(-1e6f)};
        batches = painter.PaintFrame(view);
        for (const Painter::Batch& batch : batches) {
            // Patches go in before their batch's triangles are read, and batch by batch: a later
            // batch may overwrite the places that an earlier one used.
            for (const auto& [left, top, bitmap, picture] : batch.patches) {
                for (int y = 0; y < bitmap.height; ++y) {
                    std::copy_n(&bitmap.At(0, y), bitmap.width, &texture.At(left, top + y));
                }
            }
            for (size_t i = 0; i < batch.vertices.size(); i += 3) Note(&batch.vertices[i]);
        }
    }

    void Note(const Painter::Vertex* v) {
        const Vec2 a = v[1].position - v[0].position, b = v[2].position - v[0].position;
        // Half the cross product is the triangle's area, and the absolute value makes winding
        // irrelevant. Overlapping triangles count twice.
        covered += std::abs(a.x * b.y - a.y * b.x) / 2;
        // The mean of the three corners lies inside the triangle, clear of the picture's edges.
        // Texture coordinates run from 0 to 1, hence the factor.
        const glm::ivec2 texel = (v[0].uv + v[1].uv + v[2].uv) / 3.0f * float{kAtlasSide};
        texels.push_back(texture.At(texel.x, texel.y));
        for (int i = 0; i < 3; ++i)
            bounds = {glm::min(bounds.min, v[i].position), glm::max(bounds.max, v[i].position)};
    }

    Painter painter{kAtlasSide};
    Bitmap texture{kAtlasSide, kAtlasSide};
    std::vector<Painter::Batch> batches;
    std::vector<Bitmap::Pixel> texels;
    Area bounds;
    float covered = 0;
};

TEST_F(PainterTest, FillsCoverTheirShare) {
    content.Put("sprites/Bar.svg", Square("#fff", R"(data-slice="10 10 10 10")"));
    Image& image =
        Show(R"("/I": {"Rect": {"anchor": "BottomLeft", "size": 100}, "Image": {"sprite": "Bar"}})")
            .Child<Image>("I");
    // An amount of 7 is clamped to 1. A radial eighth is the triangle between the middle, the top
    // edge's middle and the top right corner: 50 * 50 / 2 = 1250, or 0.125 of 10000.
    const struct {
        FillMethod method;
        float amount, share;
        Vec4 sides;
    } cases[] = {
        {FillMethod::Horizontal, 7, 1, {0, 0, 100, 100}},
        {FillMethod::Horizontal, 0.05f, 0.05f, {0, 0, 5, 100}},
        {FillMethod::Vertical, 0.6f, 0.6f, {0, 0, 100, 60}},
        {FillMethod::Radial, 0.125f, 0.125f, {50, 50, 100, 100}},
        {FillMethod::Radial, 0.75f, 0.75f, {0, 0, 100, 100}},
    };
    for (const auto& [method, amount, share, sides] : cases) {
        image.fill = method;
        image.SetFillAmount(amount);
        Paint();
        EXPECT_NEAR(covered, share * 100 * 100, 1) << amount;
        EXPECT_THAT(bounds, Covers(sides[0], sides[1], sides[2], sides[3])) << amount;
    }
}

TEST_F(PainterTest, PaintsNothingThatCannotBeSeen) {
    Show(R"("/Faded": {"Group": {"opacity": 0}, "/I": {"Image": {}}},
        "/Away": {"Rect": {"at": [5000, 0], "size": 100}, "Image": {}, "Text": {"text": "far"}},
        "/Window": {"Rect": {"size": 100}, "Mask": {}, "/I": {"rotation": [0, 0, 30], "Rect": {"size": 900}, "Image": {}}})");
    Paint();
    // Only the masked window is left. Its image is larger and turned by 30 degrees, so the
    // triangles themselves must be cut to the mask for their area to come to 100 by 100.
    EXPECT_NEAR(covered, 100 * 100, 1);
    EXPECT_THAT(bounds, Covers(490, 910, 590, 1010));
}

TEST_F(PainterTest, PicturesAreKeptUntilTheWindowChanges) {
    content.Put("sprites/Red.svg", Square("#f00"));
    Show(R"("/I": {"Rect": {"size": 40}, "Image": {"sprite": "Red"}, "Text": {"text": "花", "size": 12}})");
    Paint();
    // One patch for the sprite and one for the letter.
    EXPECT_EQ(batches[0].patches.size(), 2u);
    Paint();
    EXPECT_TRUE(batches[0].patches.empty());

    world.screenSize /= 2;
    Paint();
    // Half the window halves the scale, so the 40 wide picture is drawn anew at 20 pixels. The
    // picture area is in texture coordinates, which the side turns into pixels.
    EXPECT_EQ(batches[0].patches.at(0).picture.Size().x * kAtlasSide, 20);
}

TEST_F(PainterTest, AFrameThatOverflowsTheAtlasIsStillRight) {
    SceneObject& screen = Show(R"("Group": {})");
    std::vector<Bitmap::Pixel> expected;
    // Twenty-five different pictures: even at 40 by 40, only nine fit into a side of 128, so
    // places have to be reused within the frame.
    for (uint8_t red = 10; red < 35; ++red) {
        const std::string name = std::to_string(red);
        content.Put("sprites/" + name + ".svg", Square("rgb(" + name + ",0,0)"));
        SceneObject::Create(name, &screen).Add<Image>().sprite = content.Require<Sprite>(name);
        // Twice, as each image is made of two triangles.
        expected.insert(expected.end(), 2, {red, 0, 0, 255});
    }
    // The second frame starts with an atlas that is already full of the first one's pictures.
    for (int frame = 0; frame < 2; ++frame) {
        Paint();
        EXPECT_GT(batches.size(), 1u);
        EXPECT_EQ(texels, expected);
    }
}

TEST_F(PainterTest, WorldCanvasesFaceTheCameraAndShrinkWithDistance) {
    SceneObject& sign = Spawn(R"({"position": [2, 0, 4], "rotation": [0, 70, 0], "scale": 0.01,
        "Canvas": {"space": "World"}, "/I": {"Rect": {"size": [200, 100]}, "Image": {"blocks": true}}})");
    // Given by columns: it divides x and y by the distance z. The sign's middle is at 2 / 4 = 0.5,
    // so at 540 + 270 = 810, and its half width of 1 becomes 540 / 4 = 135, which gives 675 to
    // 945. The turn of 70 degrees leaves no mark on this.
    const Mat4 pinhole{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}, {0, 0, -1, 0}};
    const Painter::View view{nullptr, pinhole, kNoRotation};
    Paint(view);
    EXPECT_THAT(bounds, Covers(675, 840, 945, 1080));
    // World canvases take no presses, even where an image blocks.
    EXPECT_EQ(UiSystem::Current().ObjectAt(bounds.Centre()), nullptr);

    // Behind the camera, where the division would otherwise show it upside down.
    sign.SetPosition({2, 0, -4});
    Paint(view);
    EXPECT_EQ(covered, 0);
}

TEST_F(PainterTest, BrokenSpritesAreRefused) {
    // No SVG at all, a huge width, three slice values in place of four, and slices of 20 + 20 that
    // leave no middle in a width of 40.
    for (const std::string& svg :
         {std::string("text"), std::string(R"(<svg width="1e9" height="4"/>)"),
          Square("#fff", R"(data-slice="1 2 3")"), Square("#fff", R"(data-slice="20 0 20 0")")}) {
        content.Put("sprites/Bad.svg", svg);
        EXPECT_THROW(content.Find<Sprite>("Bad"), ContentError) << svg;
    }
}

}  // namespace

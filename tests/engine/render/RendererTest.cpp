/*
 * Draws small scenes into a hidden window of 100 by 100 and reads pixels back to check what the
 * renderer shows. A test places meshes with Show and then calls PixelAt or ColorAt, which draw a
 * new frame before they read, so a change made between two checks is picked up. Meshes start unlit
 * in a black world, so their tints and blending alone decide a pixel's colour. At the origin, 10
 * units from the camera, half the picture's height spans 10 * tan(30°) = 5.77 units, or about 8.7
 * pixels per unit.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/render/GlWindow.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

const Vec3 kBlack(0), kWhite(255), kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255);

/// A camera at z = -10 that looks at the origin, in the dark.
class RendererTest : public WorldTest {
protected:
    // The base class, the window and the renderer are built before this body runs, so the window's
    // size can be read here.
    RendererTest() {
        world.screenSize = window.DrawableSize();
        content.Put("models/Cube.json", R"({"box": 2})");
        content.Put("models/Sheet.json", R"({"plane": 2})");
        Spawn(R"({"position": [0, 0, -10], "Camera": {}, "Environment": {"background": "#000000",
                  "sky": "#000000", "ground": "#000000", "sun": "#000000", "rim": "#000000"}})");
    }

    // The mesh name is both the content key and the new object's name. The position is local to
    // the parent, and the tint must be one that Color::Parse accepts, since its result is
    // dereferenced unchecked.
    MeshRenderer& Show(const char* mesh, const Vec3& position, const std::string& tint,
                       Blend blend = Blend::Opaque, SceneObject* parent = nullptr) {
        SceneObject& object = SceneObject::Create(mesh, parent);
        object.SetLocalPosition(position);
        MeshRenderer& shown = object.Add<MeshRenderer>();
        shown.mesh = content.Require<Mesh>(mesh);
        shown.material.shading = Shading::Unlit;
        shown.material.tint = *Color::Parse(tint);
        shown.material.blend = blend;
        return shown;
    }

    Vec3 PixelAt(int x, int y) {
        renderer.Draw();
        const Bitmap::Pixel pixel = renderer.Capture().At(x, y);
        return {pixel[0], pixel[1], pixel[2]};
    }
    // WorldToScreen counts y up from the bottom while the bitmap's rows run down, hence the flip:
    // {0, 4, 0} lands at y = 84.6, which becomes row 15.
    Vec3 ColorAt(const Vec3& point) {
        const Vec3 place = Camera::Main()->WorldToScreen(point);
        return PixelAt(static_cast<int>(place.x), static_cast<int>(world.screenSize.y - place.y));
    }

    // Declared before the renderer, which is built from it, and so destroyed after it.
    GlWindow window{{.size = {100, 100}, .hidden = true}};
    Renderer renderer{window};
};

TEST_F(RendererTest, XRunsRightAndYRunsUp) {
    Show("Cube", {4, 0, 0}, "#ff0000");
    Show("Cube", {0, 4, 0}, "#00ff00");
    EXPECT_EQ(PixelAt(85, 50), kRed);
    EXPECT_EQ(PixelAt(50, 15), kGreen);
    EXPECT_EQ(PixelAt(15, 50), kBlack);
    EXPECT_EQ(ColorAt({4, 0, 0}), kRed);
    EXPECT_EQ(ColorAt({0, 4, 0}), kGreen);
}

TEST_F(RendererTest, OnlyFrontFacesShowEvenWhenMirrored) {
    MeshRenderer& sheet = Show("Sheet", {0, 0, 0}, "#ffffff");
    for (const float scaleX : {1, -1}) {
        // A turn of -90 shows the sheet's front and 90 its back. A scale of -1 reverses the
        // winding of the triangles, so culling has to allow for the mirror or the two sides would
        // swap.
        sheet.Object().SetLocalPose(Vec3(0), AngleAxis(-90, kRight), {scaleX, 1, 1});
        EXPECT_EQ(ColorAt({0, 0, 0}), kWhite);
        sheet.Object().SetLocalRotation(AngleAxis(90, kRight));
        EXPECT_EQ(ColorAt({0, 0, 0}), kBlack);
    }
    sheet.faceCamera = true;
    EXPECT_EQ(ColorAt({0, 0, 0}), kWhite);
}

TEST_F(RendererTest, EdgesAreSmoothed) {
    Show("Cube", {0, 0, 0}, "#ffffff").Object().SetLocalRotation(AngleAxis(20, kForward));
    renderer.Draw();
    const auto isGrey = [](const Bitmap::Pixel& pixel) { return pixel[0] > 0 && pixel[0] < 255; };
    EXPECT_GT(std::ranges::count_if(renderer.Capture().pixels, isGrey), 20);
}

TEST_F(RendererTest, CopiesInViewShareOneCallWhateverTheirLook) {
    // To the right, below, behind the camera, too far away, and at a position that is not a
    // number.
    for (const Vec3& unseen :
         {Vec3(30, 0, 0), Vec3(0, -30, 0), Vec3(0, 0, -20), Vec3(0, 0, 500), Vec3(NAN)}) {
        Show("Cube", unseen, "#ffffff");
    }
    Show("Cube", {0, 3, 0}, "#ffffff").Object().SetActive(false);
    Show("Cube", {-3, 0, 0}, "#ff0000");
    Show("Cube", {0, 0, 0}, "#0000ff").material.SetFloat(Material::kStone, 1);
    // Its middle is far out of view, but it is long enough to reach in.
    Show("Cube", {14, 0, 0}, "#00ff00").Object().SetLocalScale({10, 1, 1});

    EXPECT_EQ(ColorAt({-3, 0, 0}), kRed);
    EXPECT_EQ(ColorAt({5, 0, 0}), kGreen);
    // ColorAt has drawn two frames by now, so these counts cover the last one alone. The three
    // cubes in view have 12 triangles each and share a call despite their different tints and
    // stone values.
    EXPECT_EQ(renderer.Stats().drawCalls, 1);
    EXPECT_EQ(renderer.Stats().triangles, 3 * 12);
}

TEST_F(RendererTest, BlendsFromTheBackAndWinsAgainstWhatItLiesOn) {
    // Created nearest first, so creation order would blend wrongly. From the back, red (255, 0, 0)
    // under half blue gives (127, 0, 128), and half green over that gives (63, 128, 64). The blue
    // faces coincide with the red ones and must still pass the depth test.
    Show("Cube", {0, 0, -3}, "#00ff0080", Blend::Alpha);
    Show("Cube", {0, 0, 0}, "#0000ff80", Blend::Alpha);
    Show("Cube", {0, 0, 0}, "#ff0000");
    EXPECT_THAT(ColorAt({0, 0, 0}), IsNear(Vec3(63, 128, 64), 3));

    // Additive light leaves what is below undimmed: red rises by 128, from 63 to 191.
    Show("Cube", {0, 0, -6}, "#ff000080", Blend::Additive);
    Show("Cube", {0, 0, 5}, "#ffffff", Blend::Additive);  // hidden by the opaque one
    EXPECT_THAT(ColorAt({0, 0, 0}), IsNear(Vec3(191, 128, 64), 3));
}

TEST_F(RendererTest, NearLightsShineOnWhatFacesThemAndStoneIsGrey) {
    Material& material = Show("Cube", {0, 0, 0}, "#ff0000").material;
    material.shading = Shading::Lit;
    // These lights reach the cube, being 15 units behind its middle with a range of 30, so black
    // shows that a face turned away gets nothing from them.
    for (int i = 0; i < 6; ++i) Spawn(R"({"position": [0, 0, 15], "PointLight": {"range": 30}})");
    EXPECT_EQ(ColorAt({0, 0, 0}), kBlack);

    Spawn(R"({"position": [0, 0, -4], "PointLight": {"color": "#ffffff", "range": 30}})");
    const Vec3 lit = ColorAt({0, 0, 0});
    EXPECT_GT(lit.r, lit.g + 100);
    material.SetFloat(Material::kStone, 1);
    EXPECT_THAT(ColorAt({0, 0, 0}), IsNear(Vec3(120), 25));
}

TEST_F(RendererTest, SilhouetteShowsThroughOthersButNotThroughItsOwnParts) {
    MeshRenderer& body = Show("Cube", {0, 0, 0}, "#ff0000");
    body.silhouette = Color::Parse("#ffffff80");
    // As a child of the body this cube counts as one of its parts, so it hides the body without
    // letting the silhouette through.
    Show("Cube", {0, 0, -2}, "#00ff00", Blend::Opaque, &body.Object());
    EXPECT_EQ(ColorAt({0, 0, 0}), kGreen);

    // An unrelated cube in front does let it through: half white over blue gives (128, 128, 255).
    Show("Cube", {0, 0, -6}, "#0000ff");
    EXPECT_THAT(ColorAt({0, 0, 0}), IsNear(Vec3(128, 128, 255), 3));
    // Here blue covers no part of the body: the ray passes 0.8 units off centre at distance 3, so
    // 2.4 units off at the body's front face, whose edge is at 1.
    EXPECT_EQ(ColorAt({0.8f, 0, -7}), kBlue);
}

TEST_F(RendererTest, GroundAndCracksFollowTheirProperties) {
    MeshRenderer& cube = Show("Cube", {0, 0, -4}, "#808080");
    cube.Object().SetLocalRotation(AngleAxis(-90, kRight));
    Spawn(R"({"position": [0, 0, -8], "PointLight": {}})");
    cube.material.SetInt(Material::kCrackAmount, 64);
    const std::pair<Shading, std::string_view> cases[] = {{Shading::Ground, Material::kTiling},
                                                          {Shading::Crack, Material::kCrackThickness},
                                                          {Shading::Crack, Material::kNoiseOffset}};
    // Both pictures of a case use the same shading, so only the property can make them differ.
    // Values set in one case stay set for the next.
    for (const auto& [shading, property] : cases) {
        cube.material.shading = shading;
        renderer.Draw();
        const Bitmap before = renderer.Capture();
        cube.material.SetVector(property, Vec4(0.2f));
        renderer.Draw();
        EXPECT_TRUE(renderer.Capture().pixels != before.pixels) << property;
    }
}

TEST_F(RendererTest, PortraitFramingStaysInViewOnAnyScreen) {
    const float halfHeight = 10 * std::tan(glm::radians(30.0f));
    const Vec3 corner(halfHeight * Camera::kPortraitAspect, halfHeight, 0);
    // The corner belongs to a 540 by 960 frame. A wide screen centres that frame, (2000 - 540) / 2
    // + 540 = 1270, and a tall one leaves 120 pixels above and below it, so the top is at 1080.
    const std::pair<Vec2, Vec2> cases[] = {
        {{540, 960}, {540, 960}}, {{2000, 960}, {1270, 960}}, {{540, 1200}, {540, 1080}}};
    for (const auto& [screen, place] : cases) {
        world.screenSize = screen;
        EXPECT_THAT(Camera::Main()->WorldToScreen(corner), IsNear(Vec3(place, 10), 0.1));
    }
}

TEST_F(RendererTest, WorldCanvasesLieOverTheSceneAndUnderTheScreens) {
    content.Put("sprites/Flag.svg", R"(<svg width="8" height="8" viewBox="0 0 8 8">
        <rect width="8" height="4" fill="#0f0"/></svg>)");
    Spawn(
        R"({"Canvas": {"maxWidth": 1920}, "/Right": {"Rect": {"anchor": [0.5, 0, 1, 1]}, "Image": {"color": "#0000ff80"}}})");
    Spawn(
        R"({"position": [0, 0, 3], "Canvas": {"space": "World"}, "Rect": {"size": 4}, "Image": {"sprite": "Flag"}})");
    // The cube stands nearer to the camera than the flag at z = 3, yet the flag's green upper half
    // is drawn over it. The lower half is empty and shows the cube. On the right, the screen
    // canvas then lays half blue over the green.
    Show("Cube", {0, 0, 0}, "#ff0000");
    EXPECT_EQ(PixelAt(45, 45), kGreen);
    EXPECT_EQ(PixelAt(45, 55), kRed);
    EXPECT_THAT(PixelAt(55, 45), IsNear(Vec3(0, 127, 128), 2));
}

}  // namespace

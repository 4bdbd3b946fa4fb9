/*
 * Tests the camera controller, the crack menu, the reload key and the resource cache. The first
 * two spawn small scenes from JSON and drive them with simulated input, the reload test launches
 * the whole game, and the cache test works on content written into its own sources. Expected
 * errors are taken from the log, which also checks their order.
 */
#include "app/GameManager.h"
#include "app/GameTest.h"
#include "app/demo/BuildManager.h"
#include "app/demo/CrackParameterHandler.h"
#include "app/demo/ResMgr.h"
#include "assets/KitTest.h"
#include "engine/scene/SceneGraph.h"
#include "engine/ui/Canvas.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using DemoTest = WorldTest;
using ReloadTest = GameTest;
using ResourceCacheTest = KitTest;

TEST_F(DemoTest, TheCameraOrbitsWhileDraggedCoastsToAStopAndZooms) {
    SceneObject& camera =
        Spawn(R"({"/Eye": {"position": [0, 0, -10], "CameraController": {"origin": ".."}}})").Child("Eye");
    MoveTo({0, 0});
    MoveTo({100, 0});
    // Moving the pointer with no button pressed must not turn the camera.
    EXPECT_EQ(camera.Position(), Vec3(0, 0, -10));

    Press({100, 0});
    MoveTo({200, 0});
    // Dragging by 100 turns the camera by one degree so far; the rest follows as it coasts.
    EXPECT_NEAR(ToEuler(camera.Rotation()).y, 1, 0.01f);
    Release({200, 0});
    RunFor(4);
    // The full turn is about 16.67 degrees, the sum of 1 + 0.94 + 0.94² and so on, as when each
    // step keeps 94% of the one before.
    EXPECT_NEAR(ToEuler(camera.Rotation()).y, 1 / 0.06f, 0.05f);

    Press({200, 0});
    MoveTo({200, 100});
    EXPECT_LT(camera.Position().y, 0);
    Send({.type = InputEvent::Type::Wheel, .wheel = 2});
    RunFrames();
    // The wheel brings the distance from 10 to 8. Going 8 forward from the camera must therefore
    // land on the origin, which checks the distance and the aim at once.
    EXPECT_THAT(camera.Position() + camera.Forward() * 8.0f, IsNear(Vec3(0), 0.01f));
}

TEST_F(DemoTest, TheCrackMenuEditsAndAnimatesTheMaterialAndMakesWayOnQ) {
    const SceneObject& camera = Spawn(R"({"Camera": {}})");
    // Text and input field sit on the same object, so the label path is the object itself.
    content.Put("templates/Box.json", R"({"Text": {}, "InputField": {"label": "."}})");
    auto& menu = Spawn(R"({
        "Canvas": {}, "MeshRenderer": {},
        "/X": {"base": "Box"}, "/Y": {"base": "Box"}, "/Thickness": {"base": "Box"},
        "/Size": {"base": "Box"}, "/Animate": {"Toggle": {"mark": "Mark"}, "/Mark": {}},
        "CrackParameterHandler": {"cracksRenderer": ".", "oXField": "X", "oYField": "Y",
            "thicknessField": "Thickness", "sizeField": "Size", "sizeToggle": "Animate"}})")
                     .Require<CrackParameterHandler>();
    const Material& material = menu.cracksRenderer->material;
    // Spaces around a number and a leading plus sign are accepted.
    menu.thicknessField->onEndEdit.Send(" 0.25 ");
    menu.oXField->onEndEdit.Send("+2");
    menu.oYField->onEndEdit.Send("-3");
    menu.sizeField->onEndEdit.Send("7");
    // X and Y share one vector, so setting Y must keep the 2 that was set before it.
    EXPECT_EQ(material.GetVector("_NoiseOffset"), Vec4(2, -3, 0, 0));
    EXPECT_EQ(material.GetInt("_CrackAmount"), 7);
    // The size takes whole numbers only. A refused entry logs an error and sets the amount to 0
    // instead of keeping the 7.
    menu.sizeField->onEndEdit.Send("7.5");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Size must be a float value."));
    EXPECT_EQ(material.GetInt("_CrackAmount"), 0);

    menu.sizeToggle->SetOn(true);
    RunFor(2);
    EXPECT_EQ(menu.sizeField->GetText(), "93");
    // Animating the size must leave the thickness entered earlier alone.
    EXPECT_EQ(menu.thicknessField->GetText(), "0.25");
    // The camera stands aside while the menu shows and returns to the origin once Q has hidden it.
    EXPECT_THAT(camera.Position(), IsNear(Vec3(-1.27f, 0, 0), 0.01f));

    HoldKey(Key::Q);
    RunFor(2);
    EXPECT_FALSE(menu.Object().Require<Canvas>().IsEnabled());
    EXPECT_THAT(camera.Position(), IsNear(Vec3(0), 0.01f));
}

TEST_F(ReloadTest, F1LoadsTheFirstSceneAgainAndItsSecondRootDoesNothing) {
    Launch();
    RunFrames(5);
    // Handles rather than pointers, because the reload destroys scene objects and a handle can
    // tell that its object is gone.
    const Handle<GameManager> root = GameManager::Instance();
    const Handle<BuildManager> script = SceneObject::Create().Add<BuildManager>();
    const auto procedures = GameManager::Procedure;
    HoldKey(Key::F1);
    RunFrames(2);
    // The object made by the test belonged to the old scene and went with it, while the root
    // outlived the load.
    EXPECT_FALSE(script);
    EXPECT_EQ(World::Current().SceneName(), "Start");
    EXPECT_FALSE(World::Current().ExitCode());
    EXPECT_EQ(GameManager::Procedure, procedures);
    EXPECT_EQ(GameDirty::Current.Get(), &root->GameDirty);
    // The loaded scene brings a second GameManager. It stays in the graph but must not be live, so
    // two are counted and one of them is live. The dirty flags still belong to the first.
    int roots = 0, liveRoots = 0;
    for (const SceneObject* object : SceneGraph::Current().Roots()) {
        if (const auto* manager = object->Get<GameManager>()) ++roots, liveRoots += manager->IsLive();
    }
    EXPECT_EQ(roots, 2);
    EXPECT_EQ(liveRoots, 1);
}

TEST_F(ResourceCacheTest, ServesBuiltInResourcesAloneAndLogsWhatItLacks) {
    sources["sprites/Gem.svg"] = ReadFile(SourcePath("content/sprites/icons/Icon_Diamond.svg"));
    sources["atlases/resources/Loot.json"] = R"({"sprites": ["Gem"]})";
    sources["templates/resources/Cart.json"] = "{}";
    sources["fonts/resources/Cart.ttf"] = "letters";
    Start();
    auto& cache = Corvane::ResMgr::Instance();

    EXPECT_TRUE(cache.LoadSprie("Loot", "Gem"));
    // Both lookups run only if the first one fails, since || would otherwise stop there. One asks
    // a known atlas for an unknown sprite, the other asks for an unknown atlas.
    EXPECT_FALSE(cache.LoadSprie("Loot", "Coin") || cache.LoadSprie("Tools", "Gem"));
    EXPECT_EQ(log.Count("there is no Sprite \"Coin\" in atlas\"Loot\"") + log.Count("atlas not Exist!:Tools"),
              2);

    EXPECT_TRUE(cache.LoadFont("Cart"));
    SceneObject& mine = SceneObject::Create();
    // Caching stores the template under the bare path "Cart", in place of the font loaded from the
    // same path. The font request below then finds something of another type.
    EXPECT_EQ(cache.Instantiate("Cart", &mine, /*isCatch=*/true)->Parent(), &mine);
    EXPECT_FALSE(cache.LoadFont("Cart")) << "the path now holds the template";

    EXPECT_FALSE(cache.Instantiate("Hall", nullptr, /*isCatch=*/false));
    // One missing resource logs twice: first from the lookup, then from the instantiation that
    // needed it.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Corvane.ResMgr/GetInstance()/TResource 提取的资源找不到，请检查。 path=Hall",
                            "Corvane.ResMgr/Instantiate()/实例化资源不成功，请检查。 path=Hall"));
}

}  // namespace

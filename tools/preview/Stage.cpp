/*
 * Builds scenes, templates and models from the content folder into a world of its own, so that
 * they can be measured and drawn without the game running. Content is copied, stripped of the
 * components that a filter rejects, built asleep and only then woken. The Show methods put
 * something in the world, and Edit and PlayClip change what they returned. AdvanceTo moves the
 * world's clock, Measure collects what is then live, and Dress adds surroundings and a camera.
 */
#include "preview/Stage.h"

#include "app/framework/GlobalSetting.h"
#include "data/config/ConfigManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Environment.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/PointLight.h"
#include "engine/scene/TemplateBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "ui/common/LanguageText.h"
#include "ui/common/TrafficLight.h"

using namespace engine;

namespace {

using Filter = bool (*)(const Component&);

// Goes by the namespace of the dynamic type, so a game class that derives from an engine component
// is still turned away.
bool IsOfEngine(const Component& component) {
    return TypeName(typeid(component)).starts_with("engine::");
}

bool IsOfLayout(const Component& component) {
    return IsOfEngine(component) || dynamic_cast<const LanguageText*>(&component) ||
           dynamic_cast<const TrafficLight*>(&component);
}

bool IsEnvironment(const Component& component) {
    return dynamic_cast<const Environment*>(&component) != nullptr;
}

// A part's type shows only on an instance, so each part is created once for the filter and dropped
// again. A node stays even when it loses all its components, which keeps its children and the
// paths through it.
void KeepOnly(TemplateNode& node, Filter keeps) {
    std::erase_if(node.components, [&](const TemplateNode::Part& part) { return !keeps(*part.create()); });
    for (TemplateNode& child : node.children) KeepOnly(child, keeps);
}

/// The nodes point into the template, which the content folder keeps alive.
SceneObject& BuildAsleep(const Template& source, Filter keeps, SceneObject* parent = nullptr) {
    // The filter erases parts in place, so it works on a copy of the nodes and the loaded template
    // stays whole for the next use.
    const auto root = std::make_shared<TemplateNode>(*source.Root());
    KeepOnly(*root, keeps);
    return TemplateBuilder::BuildAsleep(root, World::Current().Assets(), parent);
}

/// A copy that a list can instantiate. It shares the source's document.
Ref<Template> Stripped(const Template& source) {
    const auto copy = std::make_shared<Template>(source);
    KeepOnly(const_cast<TemplateNode&>(*copy->Root()), IsOfLayout);
    return copy;
}

// Stands in for a renderer: drawables submit their meshes to it, and it notes corners in world
// space instead of drawing them.
class Surveyor final : public DrawList {
public:
    explicit Surveyor(const Quat& cameraRotation) {
        constexpr float kFarOff = 1000;
        cameraPosition_ = cameraRotation * kForward * -kFarOff;
        cameraRotation_ = cameraRotation;
    }

    void Add(const Ref<Mesh>& mesh, const Material&, const Mat4& matrix, const Color&) override {
        if (!mesh) return;
        for (const Vertex& vertex : mesh->Vertices())
            survey.points.emplace_back(matrix * Vec4(vertex.position, 1));
        // Triangles count for each draw but a mesh only once, as insert tells whether it was new.
        // A mesh of 200 triangles drawn three times adds 600 triangles and 1 mesh.
        survey.triangles += mesh->TriangleCount();
        survey.meshes += seen_.insert(mesh.get()).second;
    }

    Stage::Survey survey;

private:
    std::set<const Mesh*> seen_;
};

}  // namespace

Stage::Stage(ContentFolder& content, Vec2 screenSize) : content_(content) {
    world_.SetAssets(content);
    world_.screenSize = screenSize;
}

void Stage::ShowScene(const std::string& name) {
    TemplateBuilder::WakeAsRoots(BuildAsleep(*content_.Require<Scene>(name), IsOfEngine));
}

// A template wins over a model of the same name. The turn sits on a parent, so the template's root
// keeps its own rotation; the result is that root, or the turntable itself for a model.
SceneObject& Stage::ShowSubject(const std::string& name, float yaw) {
    SceneObject& turntable = SceneObject::Create("Turntable");
    turntable.SetLocalRotation(AngleAxis(180 + yaw, kUp));
    if (const auto source = content_.Find<Template>(name)) {
        return TemplateBuilder::Wake(BuildAsleep(*source, IsOfEngine, &turntable), true);
    }
    turntable.Add<MeshRenderer>().mesh = content_.Require<Mesh>(name);
    return turntable;
}

SceneObject& Stage::ShowLayout(const std::string& name) {
    SceneObject& screen = SceneObject::Create("Screen");
    screen.Add<Canvas>();
    return TemplateBuilder::Wake(BuildAsleep(*content_.Require<Template>(name), IsOfLayout, &screen), true);
}

void Stage::SetLanguage(bool chinese) {
    GlobalSetting::Instance().languageType = chinese ? LanguageType::Chinese : LanguageType::English;
    ConfigManager::Instance().tab = std::make_unique<cfg::Tables>([this](const std::string& file) {
        return cfg::Document(file, content_.Require<TextAsset>(file)->text);
    });
}

void Stage::Edit(SceneObject& layout, const std::string& edit) {
    // The first equals sign splits the edit, so "Title=a=b" sets Title to "a=b".
    const size_t equals = edit.find('=');
    if (equals == edit.npos) throw std::runtime_error("\"" + edit + "\" is not of the form Path=value");
    SceneObject* object = layout.Find(edit.substr(0, equals));
    if (!object) return Log::Warning("{} has no {}", layout.Name(), edit.substr(0, equals));
    const std::string value = edit.substr(equals + 1);
    // Tested before the kind of object, so a text cannot be set to the bare words "on" or "off".
    if (value == "on" || value == "off") {
        object->SetActive(value == "on");
    } else if (ListView* list = object->Get<ListView>()) {
        // "Cell*12" asks for 12 items of Cell. Without a star the whole value is the name and the
        // count is 1.
        const size_t star = value.find('*');
        list->SetCellTemplate(Stripped(*content_.Require<Template>(value.substr(0, star))));
        list->SetItemCount(star == value.npos ? 1 : std::stoi(value.substr(star + 1)));
    } else if (Text* text = object->Get<Text>()) {
        text->SetText(value);
    } else if (const auto sprite = content_.Find<Sprite>(value)) {
        object->Require<Image>().sprite = sprite;
    } else {
        // Reached when no sprite has that name. A value that does not begin with a number makes
        // stof throw.
        object->Require<Image>().SetFillAmount(std::stof(value));
    }
}

std::set<std::string> Stage::PlayClip(SceneObject& subject, const std::string& name) {
    const auto clip = content_.Require<Clip>(name);
    ClipPlayer* player = subject.GetInChildren<ClipPlayer>();
    if (!player) player = &subject.Add<ClipPlayer>();
    player->StopAll();
    player->Play(clip, {.fade = 0});

    std::set<std::string> missing;
    for (const Track& track : clip->tracks) {
        // Track paths are looked up from the player's object, which may lie below the subject. The
        // set names a path once, however many tracks use it.
        if (!player->Object().Find(track.path)) missing.insert(track.path);
    }
    return missing;
}

void Stage::Dress(const Vec3& focus, const Quat& cameraRotation, float distance, float fieldOfView,
                  float floorHeight) {
    AddDungeonAtmosphere();

    SceneObject& ground = SceneObject::Create("Ground");
    ground.SetLocalPose({focus.x, floorHeight, focus.z}, kNoRotation, Vec3(distance));
    TemplateBuilder::Wake(BuildAsleep(*content_.Require<Template>("GroundPlane"), IsOfEngine, &ground), true);
    // The plane's own scale would shrink the stones.
    ground.GetInChildren<MeshRenderer>()->material.SetVector(Material::kTiling, Vec4(distance));

    // The miner's lamp, as it would shine on something a few steps from him.
    SceneObject& lamp = SceneObject::Create("Lamp");
    lamp.SetLocalPosition(Vec3(focus.x, floorHeight, focus.z) + Vec3(-1.5f, 3.5f, -2.5f));
    lamp.Add<PointLight>().range = 10;

    SceneObject& eye = SceneObject::Create("Camera");
    // Backing off along the view direction keeps the focus in the middle of the picture.
    eye.SetLocalPose(focus - cameraRotation * kForward * distance, cameraRotation, Vec3(1));
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = fieldOfView;
    // The clip range follows the distance: at 20 units it runs from 2 to 200.
    camera.nearClip = distance / 10;
    camera.farClip = distance * 10;
}

void Stage::AddDungeonAtmosphere() {
    try {
        if (const auto dungeon = content_.Find<Scene>("Dungeno")) {
            TemplateBuilder::WakeAsRoots(BuildAsleep(*dungeon, IsEnvironment));
        }
    } catch (const ContentError& error) {
        Log::Warning("drawing without the dungeon's light: {}", error.what());
    }
    // The camera stands wherever the subject fits, so its distance must not dim it.
    constexpr float kNoFog = 1e6f;
    // Copied by value before the new Environment exists, so adding that one cannot change what is
    // read here.
    const Atmosphere dungeonAir = Environment::Current();
    Atmosphere& air = SceneObject::Create("Air").Add<Environment>();
    air = dungeonAir;
    air.fogStart = kNoFog;
    air.fogEnd = 2 * kNoFog;
    air.vignette = 0;
}

// Runs at least one frame, of zero length if the time has already come. From 0 to 0.04 seconds it
// takes two steps of 1/60 and a last one of about 0.0067. The tolerance spares an extra, tiny
// frame when the steps' sum falls short by rounding.
void Stage::AdvanceTo(double seconds) {
    constexpr double kFrame = 1.0 / 60, kCloseEnough = 1e-6;
    do {
        world_.Frame(std::clamp(seconds - Time::Now(Clock::Real), 0.0, kFrame));
    } while (Time::Now(Clock::Real) < seconds - kCloseEnough);
}

// Takes in whatever is live at the time, so a ground that Dress has added would count too.
Stage::Survey Stage::Measure(const Quat& cameraRotation) const {
    Surveyor surveyor(cameraRotation);
    for (const Drawable* drawable : Drawable::Live()) drawable->Draw(surveyor);
    return surveyor.survey;
}

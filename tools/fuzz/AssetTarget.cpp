/*
 * Takes bytes as one kind of asset and carries them through decoding, a check against the
 * package's assets and use in a fresh world. What that use is depends on the type that comes out:
 * a sprite is rasterised, while a mesh, a clip or a template goes into a scene that runs and is
 * drawn. A ContentError from any of these steps means that the bytes were refused; other
 * exceptions pass on to the caller.
 */
#include "fuzz/AssetTarget.h"

#include "app/framework/Shutdown.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Bytes.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/render/DrawQueue.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Painter.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Sprite.h"

using namespace engine;

namespace {

constexpr int kFrames = 4;
constexpr double kFrameTime = 0.06;  // seconds
constexpr int kSpriteWidth = 48;     // pixels
constexpr size_t kSeedSamples = 64;

/// Runs a few frames, then does all of the drawing that needs no window.
void Show(World& world) {
    SceneObject& eye = SceneObject::Create("Camera");
    eye.SetLocalPosition({0, 1, -10});
    const Handle<Camera> camera = eye.Add<Camera>();
    for (int frame = 0; frame < kFrames; ++frame) world.Frame(kFrameTime);
    // Tested after the frames, since the camera may have gone in one of them and the view needs
    // it.
    if (!camera) return;
    const View view(*camera, world.screenSize);
    // Nothing reads the queue: building it is the work to be tried.
    const DrawQueue queue(view);
    Painter().PaintFrame(Painter::View{camera, view.toClip, view.rotation});
}

// An asset of none of these four types has had its whole trial in decoding and checking.
void Use(const Ref<Asset>& asset, World& world) {
    if (const auto sprite = std::dynamic_pointer_cast<const Sprite>(asset)) {
        sprite->Rasterise(kSpriteWidth);
    } else if (const auto mesh = std::dynamic_pointer_cast<const Mesh>(asset)) {
        SceneObject::Create("Model").Add<MeshRenderer>().mesh = mesh;
        Show(world);
    } else if (const auto clip = std::dynamic_pointer_cast<const Clip>(asset)) {
        // The miner comes from the world's assets; only the clip is the input's.
        SceneObject& miner = Instantiate(world.Assets().Require<Template>("Miner"));
        miner.Add<ClipPlayer>().Play(clip);
        Show(world);
    } else if (const auto source = std::dynamic_pointer_cast<const Template>(asset)) {
        // Under the panels' root, so that a layout has a canvas.
        Instantiate(source, &PanelManager::Root());
        Show(world);
    }
}

/// A whole sound is too long to be changed usefully.
std::string ShortSound(uint32_t channels) {
    // The channel count comes first, then 64 zero samples, whatever that count is.
    ByteWriter writer;
    writer.Write(channels);
    writer.WriteArray(std::vector<int16_t>(kSeedSamples));
    return writer.bytes;
}

}  // namespace

AssetTarget::AssetTarget(std::string kind, const Package& package)
    : kind_(std::move(kind)), assets_(package) {
    // MakeFuzzTarget passes on each name that it does not know as a kind, so a misspelt target
    // ends here.
    if (assets_.Entries(kind_).empty()) throw std::invalid_argument("there is no fuzz target " + kind_);
}

std::vector<std::string> AssetTarget::Seeds() const {
    if (kind_ == AudioClip::kKind) return {ShortSound(1), ShortSound(2)};
    std::vector<std::string> seeds;
    for (const AssetBundle::Entry& entry : assets_.Entries(kind_)) seeds.emplace_back(entry.bytes);
    return seeds;
}

bool AssetTarget::Run(std::string_view bytes) {
    bool accepted = true;
    try {
        // Lives inside the block so that it is gone before RunShutdown, which follows accepted and
        // refused bytes alike.
        World world;
        world.SetAssets(assets_);
        const Ref<Asset> asset = AssetKind::Decode(kind_, {"Input", "input", bytes, assets_});
        asset->Check(assets_);
        Use(asset, world);
    } catch (const ContentError&) {
        accepted = false;
    }
    RunShutdown();
    return accepted;
}

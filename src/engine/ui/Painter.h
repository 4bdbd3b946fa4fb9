#pragma once

#include <map>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// Turns the live canvases into triangles over one atlas texture. It needs no window.
class Painter {
public:
    struct Vertex {
        Vec2 position;  // pixels from the bottom left
        Vec2 uv;
        Bitmap::Pixel color;
        float grey;  // 1 takes the colours out of the picture before it is tinted
    };

    /// Patches to copy into the texture, then triangles to draw with it. A frame has a second batch only
    /// when the atlas fills up and starts afresh.
    struct Batch {
        std::vector<Atlas::Patch> patches;
        std::vector<Vertex> vertices;
    };

    /// How the world is seen.
    struct View {
        Handle<Camera> camera;
        Mat4 worldToClip;
        Quat rotation;
    };

    struct Lettering {
        float size, spread;  // layout pixels
        float slant;
        Color color;
    };

    explicit Painter(int atlasSide = 2048) : atlas_(atlasSide) {}

    int AtlasSide() const { return atlas_.Side(); }
    /// The world canvases from far to near, when there is a view; then the screen canvases.
    const std::vector<Batch>& PaintFrame(const std::optional<View>& view);

    // For widgets. Areas are in the space of the object being painted, and a picture is a part of the
    // atlas that holds until the next one is asked for.

    bool IsInView(const Area& area) const {
        return !state_.toScreen.Bounds(area).Within(state_.clip).IsEmpty();
    }
    Area PlainPicture();
    /// Sharp when shown at `scale` times the sprite's own size.
    Area PictureOf(const Ref<Sprite>& sprite, float scale);
    void Draw(const Area& area, const Area& picture, const Color& color, std::span<const Cut> cuts = {});
    void DrawLetter(char32_t code, Vec2 pen, const Lettering& lettering);

private:
    struct State {
        Affine toScreen;
        Area clip;
        Color tint;
        bool grey = false;
    };

    struct Letter {
        Area picture;
        Area area;  // pixels of the picture, around the pen
    };

    void PaintWorld(const View& view);
    void PaintCanvas(const Canvas& canvas, const Placement& placement);
    void PaintObject(const SceneObject& object, Placement placement, State state);
    /// Pixels of a picture to a layout pixel.
    float Density() const;
    /// Whether the object stands upright and unscaled on the screen, so that its edges can meet pixels'.
    bool Snaps() const;
    const Letter& LetterOf(char32_t code, int size, float spread);
    Area Store(const Bitmap& bitmap);
    void Emit(const Affine& toScreen, const Area& area, const Area& picture, const Color& color,
              std::span<const Cut> cuts);

    Atlas atlas_;
    std::optional<Area> plain_;
    std::map<std::weak_ptr<const Sprite>, std::map<int, Area>, std::owner_less<>> sprites_;  // by width
    std::unordered_map<uint64_t, Letter> letters_;

    std::vector<Batch> batches_;
    State state_;
    CanvasSpace space_ = CanvasSpace::Screen;
    float screenScale_ = 1;
};

}  // namespace engine

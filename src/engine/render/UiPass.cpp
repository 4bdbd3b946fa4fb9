/*
 * Paints the canvases as batches of textured, coloured triangles that share one atlas texture. The
 * Painter supplies each batch with its vertices and atlas patches, and Draw uploads both before
 * the draw call that may use them. Depth testing is off, so later batches cover earlier ones and
 * their order counts.
 */
#include "engine/render/UiPass.h"

#include <GLES3/gl3.h>

#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Typeface.h"

namespace engine {

namespace {

// Maps screen units to clip space: on a screen 800 wide, x = 200 becomes 200 / 800 * 2 - 1 = -0.5.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aGrey;
uniform vec2 uScreen;
out vec2 vUv;
flat out vec4 vColor;
flat out float vGrey;

void main() {
    vUv = aUv;
    vColor = aColor;
    vGrey = aGrey;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// vGrey fades from the texel's own colour at 0 to its brightness at 1. The weights add up to 1, so
// white stays white.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D uAtlas;
in vec2 vUv;
flat in vec4 vColor;
flat in float vGrey;
out vec4 fragment;

void main() {
    vec4 texel = texture(uAtlas, vUv);
    vec3 brightness = vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11)));
    fragment = vec4(mix(texel.rgb, brightness, vGrey), texel.a) * vColor;
}
)";

}  // namespace

// painter_ is declared before atlas_, so it already exists when asked for the atlas size.
UiPass::UiPass() : shader_(kVertexShader, kFragmentShader), atlas_(glm::ivec2(painter_.AtlasSide())) {
    using Vertex = Painter::Vertex;
    using Type = GlVertexArray::Type;
    layout_.Attach(vertices_, {0, 2, Type::Float, sizeof(Vertex), offsetof(Vertex, position)});
    layout_.Attach(vertices_, {1, 2, Type::Float, sizeof(Vertex), offsetof(Vertex, uv)});
    layout_.Attach(vertices_, {2, 4, Type::Byte, sizeof(Vertex), offsetof(Vertex, color)});
    layout_.Attach(vertices_, {3, 1, Type::Float, sizeof(Vertex), offsetof(Vertex, grey)});
    Typeface::Get();  // a missing font stops the start, instead of failing in every frame
}

void UiPass::Draw(const std::optional<Painter::View>& view, RenderStats& stats) {
    const Vec2 screen = World::Current().screenSize;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Source colours count as already multiplied by their alpha, hence GL_ONE. The window's own
    // alpha is left as it was.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    shader_.Use();
    shader_.Set("uScreen", screen);
    layout_.Bind();
    atlas_.Bind();
    for (const Painter::Batch& batch : painter_.PaintFrame(view)) {
        for (const auto& [x, y, bitmap, picture] : batch.patches) {
            atlas_.Update({x, y}, {bitmap.width, bitmap.height}, bitmap.pixels.data());
        }
        // Comes after the patches, so a batch without triangles still updates the atlas.
        if (batch.vertices.empty()) continue;
        vertices_.Upload(batch.vertices);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
        ++stats.drawCalls;
        stats.triangles += std::ssize(batch.vertices) / 3;
    }
}

}  // namespace engine

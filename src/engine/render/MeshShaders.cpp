/*
 * Holds the GLSL for the meshes and puts it together into programs. Each program adds its own main
 * functions to shared text: light and fog for both stages, placing and vertex lighting for the
 * first, and the final mix of fog and vignette for the second. Most work is done per vertex, and
 * only the ground and the cracks compute their detail per pixel. Uniform names have to match those
 * that Lighting and MeshPass set, and input locations the constants with which MeshPass attaches
 * its buffers.
 */
#include "engine/render/MeshShaders.h"

#include <fmt/core.h>

#include "engine/render/Lighting.h"

namespace engine {
namespace {

// Light is worked out on the colours as the screen shows them, which keeps shadows rich.
constexpr std::string_view kShared = R"(
uniform vec3 eye, sky, ground, sun, toSun, rim, background;
uniform vec4 lightPlaces[kPointLights], lightColors[kPointLights];
uniform vec4 pattern;
uniform vec2 fog;  // its start, and one over its depth

float Brightness(vec3 color) {
    return dot(color, vec3(0.35, 0.5, 0.15));
}

// A dusty surface shows a lamp's colour more than its own: amber on violet would only give pink.
vec3 Light(vec3 own, float dust, vec3 position, vec3 normal) {
    vec3 lamps = vec3(0.0);
    for (int i = 0; i < kPointLights; ++i) {
        vec3 toLight = lightPlaces[i].xyz - position;
        float squared = dot(toLight, toLight) + 0.01;
        float reach = max(1.0 - squared * lightPlaces[i].w, 0.0);
        // The light wraps round a little, as if it came back from the walls.
        float facing = max(dot(normal, toLight) * inversesqrt(squared) * 0.7 + 0.3, 0.0);
        lamps += lightColors[i].rgb * (reach * reach * facing);
    }
    vec3 daylight = mix(ground, sky, normal.y * 0.5 + 0.5) + sun * max(dot(normal, toSun), 0.0);
    // The eye adapts: beside a lamp the cold light counts for less.
    vec3 dusty = mix(own, Brightness(own) * vec3(1.75, 1.45, 1.0), dust);
    return own * daylight / (1.0 + 0.6 * Brightness(lamps)) + dusty * lamps;
}

// Bright colours near white slowly, so that they keep their shape.
vec3 Soften(vec3 color) {
    vec3 over = max(color - 0.75, 0.0);
    return color - over * over / (over + 0.3);
}

float FogAt(vec3 position) {
    return clamp((distance(position, eye) - fog.x) * fog.y, 0.0, 1.0);
}
)";

// Place also sets gl_Position, so each main has to call it. Being invariant, that position comes
// out the same in different programs, and a silhouette gets the depths of the mesh it belongs to.
// WorldNormal flips the normal when the determinant is negative, as cofactors point the wrong way
// in a mirrored mesh. In LitColor a glow of 1 shows the plain colour without light, and beyond
// that it goes to white: 1.5 is halfway there. Stone greys the colour and puts out the glow of the
// vertices, but not that of the instance.
constexpr std::string_view kVertexShared = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 row0;
layout(location = 4) in vec4 row1;
layout(location = 5) in vec4 row2;
layout(location = 6) in vec4 tint;
layout(location = 7) in vec2 glowAndStone;
uniform mat4 toClip;
invariant gl_Position;

vec3 Place() {
    vec4 point = vec4(position, 1.0);
    vec3 world = vec3(dot(row0, point), dot(row1, point), dot(row2, point));
    gl_Position = toClip * vec4(world, 1.0);
    return world;
}

// The matrix of cofactors keeps normals right under uneven scale.
vec3 WorldNormal() {
    vec3 x = cross(row1.xyz, row2.xyz), y = cross(row2.xyz, row0.xyz), z = cross(row0.xyz, row1.xyz);
    vec3 normal = normalAndGlow.xyz * mat3(x, y, z);
    return normal * inversesqrt(dot(normal, normal) + 1e-20) * (dot(row0.xyz, x) < 0.0 ? -1.0 : 1.0);
}

vec4 LitColor(vec3 world) {
    vec4 own = color * tint;
    float stone = glowAndStone.y;
    own.rgb = mix(own.rgb, vec3(0.40, 0.41, 0.45) + 0.3 * Brightness(own.rgb), stone);
    vec3 normal = WorldNormal();
    float edge = 1.0 - abs(dot(normal, normalize(eye - world)));
    vec3 lit = Soften(Light(own.rgb, 0.2, world, normal) + rim * (own.rgb + 0.5) * (edge * edge * edge));
    lit = mix(lit, own.rgb, clamp(normalAndGlow.w * (1.0 - stone) + glowAndStone.x, 0.0, 1.0));
    return vec4(mix(lit, vec3(1.0), clamp(glowAndStone.x - 1.0, 0.0, 1.0)), own.a);
}
)";

// The vignette works on the squared distance from the middle: it starts at 0.04, a fifth of the
// screen away, and is full at 0.5, in the corners. Additive colours fade to black and not to the
// background, which would otherwise be added to the picture a second time.
constexpr std::string_view kFragmentShared = R"(
uniform vec2 screenSize;
uniform float vignette;
uniform float additive, opaque;  // 1 or 0
out vec4 pixel;

void Show(vec4 color, float fogged) {
    vec2 fromMiddle = gl_FragCoord.xy / screenSize - 0.5;
    float clear = (1.0 - fogged) * (1.0 - vignette * smoothstep(0.04, 0.5, dot(fromMiddle, fromMiddle)));
    pixel = vec4(mix(background * (1.0 - additive), color.rgb, clear), max(color.a, opaque));
}
)";

struct Program {
    // Written once with PASSED in front, which Compile defines as out or in, so that the two
    // stages cannot disagree.
    std::string_view passed;  // from the vertex shader to the fragment shader
    std::string_view vertex, fragment;
};

// Light and fog are computed at the vertices and interpolated, which leaves little to do per
// pixel.
constexpr Program kLit{
    "PASSED vec4 shade; PASSED float fogged;",
    "void main() { vec3 world = Place(); shade = LitColor(world); fogged = FogAt(world); }",
    "void main() { Show(shade, fogged); }"};

// Borrows two parts of kLit, so it has to declare the same variables and stand after it.
constexpr Program kUnlit{kLit.passed, "void main() { fogged = FogAt(Place()); shade = color * tint; }",
                         kLit.fragment};

// The pattern follows the mesh's own coordinates, so it moves and scales with the mesh; with
// pattern.xy at 1 it repeats every 13 units. Taking 0.5 off restores the signed channels of the
// picture. The normal is built from the slopes alone, around straight up, so this shading suits
// only level ground.
constexpr Program kGround{"PASSED vec4 shade; PASSED vec3 world; PASSED vec2 uv;", R"(
const float kPatternWidth = 13.0;  // units

void main() {
    world = Place();
    shade = color * tint;
    uv = position.xz * pattern.xy / kPatternWidth;
})",
                          R"(
uniform sampler2D stones;

void main() {
    vec4 stone = texture(stones, uv) - 0.5;  // slope in x and z, brightness, warmth
    vec3 own = shade.rgb * (1.0 + stone.b * 2.0) * (1.0 + stone.a * vec3(0.3, 0.05, -0.15));
    vec3 normal = vec3(stone.r * 2.0, 1.0, stone.g * 2.0);
    Show(vec4(Soften(Light(own, 0.9, world, normal)), shade.a), FogAt(world));
})"};

// Each face takes its coordinates from the two axes it lies along most, so that cracks are not
// stretched. pattern.xy shifts them, z scales them and w sets their width: at 0.1, a crack is full
// where the two distances differ by less than 0.067 and gone from 0.1 on, and at 0 there is none.
// In the loop, second must be updated before nearest, so that a site pushed from first place
// becomes the second: distances of 5, 3 and 4 end as 3 and 4.
constexpr Program kCrack{"PASSED vec4 shade; PASSED float fogged; PASSED vec2 place;", R"(
void main() {
    vec3 world = Place();
    shade = LitColor(world);
    fogged = FogAt(world);
    vec3 facing = abs(normalAndGlow.xyz);
    vec2 onFace = facing.y >= max(facing.x, facing.z) ? position.xz
                                                      : (facing.x > facing.z ? position.zy : position.xy);
    place = onFace * pattern.z / 16.0 + pattern.xy;
})",
                         R"(
vec2 SiteOf(vec2 cell) {
    return cell + fract(sin(cell * mat2(127.1, 311.7, 269.5, 183.3)) * 43758.5);
}

// Cracks run where the two nearest sites are equally far away.
void main() {
    float nearest = 9.0, second = 9.0;
    for (int i = 0; i < 9; ++i) {
        float away = distance(place, SiteOf(floor(place) + vec2(i % 3 - 1, i / 3 - 1)));
        second = min(second, max(nearest, away));
        nearest = min(nearest, away);
    }
    float crack = clamp((pattern.w - (second - nearest)) * 30.0, 0.0, 1.0);
    Show(vec4(shade.rgb * (1.0 - 0.85 * crack), shade.a), fogged);
})"};

// Writes its colour without Show, so neither fog nor vignette touches it.
constexpr Program kSilhouette{"", "void main() { Place(); }",
                              "uniform vec4 silhouette; void main() { pixel = silhouette; }"};

std::unique_ptr<GlShader> Compile(const Program& program) {
    const auto source = [&](std::string_view direction, std::string_view shared, std::string_view own) {
        // The macro and the number of lights come first because the text after them uses both.
        // Taking the number from Lighting keeps the shader's arrays as long as those it is sent.
        // The braces in the GLSL do no harm, as it is passed as arguments and not as the format.
        return fmt::format("#define PASSED {}\nconst int kPointLights = {};\n{}{}{}{}", direction,
                           Lighting::kPointLights, program.passed, kShared, shared, own);
    };
    return std::make_unique<GlShader>(source("out", kVertexShared, program.vertex),
                                      source("in", kFragmentShared, program.fragment));
}

}  // namespace

std::unique_ptr<GlShader> MakeMeshShader(Shading shading) {
    // Indexed by the value of Shading, so a new shading needs its program at the matching place.
    constexpr Program kByShading[] = {kLit, kUnlit, kGround, kCrack};
    return Compile(kByShading[static_cast<int>(shading)]);
}

// Compiles anew at each call, as MakeMeshShader does; MeshPass keeps the results.
std::unique_ptr<GlShader> MakeSilhouetteShader() {
    return Compile(kSilhouette);
}

}  // namespace engine

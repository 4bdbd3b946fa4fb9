#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/Fields.h"

namespace engine {

enum class Shading { Lit, Unlit, Ground, Crack };
enum class Blend { Opaque, Alpha, Additive };

EnumNames NamesOf(Shading);
EnumNames NamesOf(Blend);

/// How a mesh is drawn. It is a value: changing one renderer's material changes no other.
class Material {
public:
    // The properties that the shaders read.
    static constexpr std::string_view kStone = "__1";       // Lit: 0 as modelled, 1 turned to stone
    static constexpr std::string_view kTiling = "_Tiling";  // Ground: x and y multiply the pattern
    static constexpr std::string_view kCrackThickness = "_CrackThickness";  // Crack: in cells
    static constexpr std::string_view kCrackAmount = "_CrackAmount";        // Crack: cells in 16 units
    static constexpr std::string_view kNoiseOffset = "_NoiseOffset";        // Crack: x and y, in cells

    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    Color tint;      // multiplies the mesh's colours
    float glow = 0;  // added to the mesh's own; past 1 it flashes towards white, which it reaches at 2
    int order = 0;   // blended meshes are drawn from low to high

    // A property that was never set reads as 0.
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    int GetInt(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetInt(std::string_view name, int value);
    void SetVector(std::string_view name, const Vec4& value);

    void Describe(Fields& fields);

private:
    // Doubles hold every int and every float exactly.
    using Value = glm::dvec4;

    const Value* Find(std::string_view name) const;
    void Set(std::string_view name, const Value& value);

    std::vector<std::pair<std::string, Value>> properties_;
};

}  // namespace engine

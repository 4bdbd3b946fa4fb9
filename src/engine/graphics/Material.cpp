/*
 * Stores a material's named shader properties in a short list that is searched from the front.
 * Typed setters all end in Set and typed getters in Find, so one property can be written as one
 * type and read as another.
 */
#include "engine/graphics/Material.h"

#include <algorithm>
#include <limits>

namespace engine {

EnumNames NamesOf(Shading) {
    return {"Lit", "Unlit", "Ground", "Crack"};
}

EnumNames NamesOf(Blend) {
    return {"Opaque", "Alpha", "Additive"};
}

int Material::GetInt(std::string_view name) const {
    using Limits = std::numeric_limits<int>;
    const Value* value = Find(name);
    // Converting NaN or a number beyond int is undefined, so NaN reads as 0 and 3e9 as 2147483647.
    // Fractions are cut off: 2.9 reads as 2.
    if (!value || std::isnan(value->x)) return 0;
    return static_cast<int>(std::clamp<double>(value->x, Limits::min(), Limits::max()));
}

Vec4 Material::GetVector(std::string_view name) const {
    const Value* value = Find(name);
    // Narrows to float: 16777217 set as an int comes back from GetInt unchanged, but from here as
    // 16777216.
    return value ? Vec4(*value) : Vec4(0);
}

void Material::SetInt(std::string_view name, int value) {
    Set(name, {value, 0, 0, 0});
}

void Material::SetVector(std::string_view name, const Vec4& value) {
    Set(name, value);
}

void Material::Describe(Fields& fields) {
    fields("shading", shading);
    fields("blend", blend);
    fields("tint", tint);
    fields("glow", glow);
    fields("order", order);
    if (const auto properties = fields.Take("properties")) {
        for (const auto& [name, value] : properties->Members()) SetVector(name, value.As<Vec4>());
    }
}

const Material::Value* Material::Find(std::string_view name) const {
    for (const auto& [key, value] : properties_) {
        if (key == name) return &value;
    }
    return nullptr;
}

void Material::Set(std::string_view name, const Value& value) {
    // Removing the old entry first keeps each name in the list once; a changed property moves to
    // the end.
    std::erase_if(properties_, [&](const auto& property) { return property.first == name; });
    properties_.emplace_back(name, value);
}

}  // namespace engine

/*
 * Turns JSON values into typed C++ values, and any mismatch into a ContentError that names the
 * value's place. Composite readers go through the scalar ones, so a failure names the innermost
 * bad value. Fields hands out an object's members and records each one taken, which is why
 * RefuseUnknown must run after the last Take. Places and taken members are both recognised by
 * address, so a Field has to point into the document's own tree, and the document must outlive it.
 */
#include "engine/content/Fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Far beyond any real setting, yet small enough that products of such numbers stay finite.
constexpr double kLargestFloat = 1e9;

// One number fills every component: 2 read as a Vec3 gives (2, 2, 2). Array elements go through
// the float Read, so a bad one is reported at its own index.
template <class Vector>
void ReadVector(const Field& field, Vector& value) {
    if (field.IsNumber()) {
        value = Vector(field.As<float>());
        return;
    }
    // An object has a size too, so the count alone would let one with three members pass for a
    // Vec3.
    if (!field.IsArray() || std::ssize(field.Raw()) != Vector::length()) {
        field.Fail(fmt::format("expected {} numbers", Vector::length()));
    }
    for (int i = 0; i < Vector::length(); ++i) Read(Field(field.Context(), field.Raw()[i]), value[i]);
}

}  // namespace

bool Field::IsNull() const {
    return value_->is_null();
}

bool Field::IsNumber() const {
    return value_->is_number();
}

bool Field::IsString() const {
    return value_->is_string();
}

bool Field::IsArray() const {
    return value_->is_array();
}

bool Field::IsObject() const {
    return value_->is_object();
}

std::vector<Field> Field::Elements() const {
    if (!IsArray()) Fail("expected an array");
    std::vector<Field> elements;
    for (const Json& element : *value_) elements.emplace_back(*context_, element);
    return elements;
}

// The names are views of the document's own keys and last only as long as it does.
std::vector<std::pair<std::string_view, Field>> Field::Members() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string_view, Field>> members;
    for (const auto& [name, value] : value_->get_ref<const Json::object_t&>()) {
        members.emplace_back(name, Field(*context_, value));
    }
    return members;
}

void Field::Fail(const std::string& problem) const {
    throw ContentError(context_->document.PlaceOf(*value_), problem);
}

Fields::Fields(const Field& object) : object_(object) {
    // Take fetches the object by reference, which nlohmann/json answers with its own exception for
    // any other type.
    if (!object.IsObject()) Fail("expected an object");
    taken_.reserve(object.Raw().size());
}

// A member whose value is null is still found, so it goes on to Read and does not count as
// missing.
std::optional<Field> Fields::Take(std::string_view name) {
    for (const auto& [key, value] : object_.Raw().get_ref<const Json::object_t&>()) {
        if (key != name) continue;
        taken_.push_back(&value);
        return Field(object_.Context(), value);
    }
    return std::nullopt;
}

void Fields::RefuseUnknown() const {
    for (const Json& value : object_.Raw()) {
        if (std::ranges::find(taken_, &value) == taken_.end())
            Field(object_.Context(), value).Fail("unknown field");
    }
}

void Read(const Field& field, bool& value) {
    if (!field.Raw().is_boolean()) field.Fail("expected true or false");
    value = field.Raw().get<bool>();
}

void Read(const Field& field, int& value) {
    using Limits = std::numeric_limits<int>;
    // A double holds every 32-bit integer exactly. Other values, 2.0 among them, become NAN, which
    // fails both comparisons below; 3000000000 fails the upper one.
    const double number = field.Raw().is_number_integer() ? field.Raw().get<double>() : NAN;
    if (!(number >= Limits::min() && number <= Limits::max())) field.Fail("expected a whole 32-bit number");
    value = static_cast<int>(number);
}

void Read(const Field& field, float& value) {
    if (!field.IsNumber()) field.Fail("expected a number");
    // Checked as a double, before narrowing to float could overflow.
    if (std::abs(field.Raw().get<double>()) > kLargestFloat) field.Fail("the number is too large");
    value = field.Raw().get<float>();
}

void Read(const Field& field, std::string& value) {
    if (!field.IsString()) field.Fail("expected a text");
    value = field.Raw().get_ref<const std::string&>();
}

void Read(const Field& field, Vec2& value) {
    ReadVector(field, value);
}

void Read(const Field& field, Vec3& value) {
    ReadVector(field, value);
}

void Read(const Field& field, Vec4& value) {
    ReadVector(field, value);
}

void Read(const Field& field, Quat& value) {
    value = FromEuler(field.As<Vec3>());
}

void Read(const Field& field, Color& value) {
    const auto color = Color::Parse(field.As<std::string>());
    if (!color) field.Fail("expected a colour such as \"#ffb02e\"");
    value = *color;
}

// The match is exact, including case. The enum Read casts the index, so `names` must follow the
// order of the enumerators.
size_t ReadChoice(const Field& field, const std::vector<std::string_view>& names) {
    const auto found = std::ranges::find(names, field.As<std::string>());
    if (found == names.end()) field.Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    return found - names.begin();
}

Ref<Asset> ReadAsset(const Field& field, std::string_view kind) {
    const auto name = field.As<std::string>();
    // Without an asset source, every name is reported as missing.
    Ref<Asset> asset = field.Context().assets ? field.Context().assets->FindAsset(kind, name) : nullptr;
    if (!asset) field.Fail(AssetSource::DescribeMissing(kind, name));
    return asset;
}

}  // namespace engine

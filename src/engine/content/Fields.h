#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/JsonDocument.h"
#include "engine/core/Color.h"

namespace engine {

class SceneObject;

/// What the values of one document are read against.
struct FieldContext {
    const JsonDocument& document;
    AssetSource* assets = nullptr;  // where names of assets are looked up
    SceneObject* object = nullptr;  // where paths to objects start
};

/// One value of a JSON document. Whatever goes wrong with it is a ContentError that says where.
class Field {
public:
    /// The whole document.
    explicit Field(const FieldContext& context) : Field(context, context.document.Root()) {}
    Field(const FieldContext& context, const Json& value) : context_(&context), value_(&value) {}

    template <class T>
    T As() const {
        T value{};
        Read(*this, value);
        return value;
    }

    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;
    std::vector<Field> Elements() const;
    std::vector<std::pair<std::string_view, Field>> Members() const;

    [[noreturn]] void Fail(const std::string& problem) const;

    const FieldContext& Context() const { return *context_; }
    const Json& Raw() const { return *value_; }

private:
    const FieldContext* context_;
    const Json* value_;
};

/// The members of a JSON object, handed to a `Describe` function that names each field once.
class Fields {
public:
    explicit Fields(const Field& object);

    /// Sets `value` when the member is there and leaves it otherwise.
    template <class T>
    void operator()(std::string_view name, T& value) {
        if (const auto field = Take(name)) Read(*field, value);
    }
    template <class T>
    void Require(std::string_view name, T& value) {
        const auto field = Take(name);
        if (!field) Fail("\"" + std::string(name) + "\" is missing");
        Read(*field, value);
    }
    template <class T>
    T ValueOr(std::string_view name, T fallback) {
        (*this)(name, fallback);
        return fallback;
    }

    /// The member itself, for a field with a reading of its own.
    std::optional<Field> Take(std::string_view name);

    /// Fails at a member that nobody asked for.
    void RefuseUnknown() const;
    [[noreturn]] void Fail(const std::string& problem) const { object_.Fail(problem); }

private:
    Field object_;
    std::vector<const Json*> taken_;
};

// A type becomes a field by having a Read beside it.

void Read(const Field& field, bool& value);
void Read(const Field& field, int& value);
void Read(const Field& field, float& value);
void Read(const Field& field, std::string& value);
/// An array of numbers, or one number for every component.
void Read(const Field& field, Vec2& value);
void Read(const Field& field, Vec3& value);
void Read(const Field& field, Vec4& value);
/// Euler angles in degrees.
void Read(const Field& field, Quat& value);
/// "#rrggbb" or "#rrggbbaa".
void Read(const Field& field, Color& value);

/// The index of the field's text among `names`.
size_t ReadChoice(const Field& field, const std::vector<std::string_view>& names);

using EnumNames = std::vector<std::string_view>;

/// An enum counted from 0, by member name. Beside it stands `EnumNames NamesOf(TheEnum)`.
template <class T>
requires std::is_enum_v<T>
void Read(const Field& field, T& value) {
    value = static_cast<T>(ReadChoice(field, NamesOf(value)));
}

/// A struct with `void Describe(Fields&)`.
template <class T>
requires requires(T& value, Fields& fields) {
    value.Describe(fields);
}
void Read(const Field& field, T& value) {
    Fields fields(field);
    value.Describe(fields);
    fields.RefuseUnknown();
}

Ref<Asset> ReadAsset(const Field& field, std::string_view kind);

/// An asset, by name.
template <class T>
void Read(const Field& field, Ref<T>& value) {
    value = std::static_pointer_cast<const T>(ReadAsset(field, T::kKind));
}

template <class T>
void Read(const Field& field, std::optional<T>& value) {
    value = field.As<T>();
}

template <class T>
void Read(const Field& field, std::vector<T>& values) {
    values.clear();
    for (const Field& element : field.Elements()) values.push_back(element.As<T>());
}

/// Reads an asset whose bytes are one JSON value.
template <class T>
void ReadJson(const AssetInput& input, T& value) {
    const JsonDocument document(input.file, input.bytes);
    const FieldContext context{document, &input.assets};
    Read(Field(context), value);
}

}  // namespace engine

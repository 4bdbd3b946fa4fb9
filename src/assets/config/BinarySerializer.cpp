/*
 * Writes a config as an object stream and rebuilds it from one, with both directions driven by the
 * same class declarations. Writing hands nested bodies to a Writer, which runs them when it
 * finishes. Reading lets a Reader parse the whole stream into plain objects first; ConfigBuilder
 * then walks them from the root and copies names, indexes and lists into the config's records. The
 * limits on elements, bundles and name lengths are enforced during that walk, and whatever breaks
 * one ends it with a ContentError.
 */
#include "assets/config/BinarySerializer.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "assets/config/NrbfReader.h"
#include "assets/config/NrbfWriter.h"
#include "engine/core/Strings.h"

using namespace nrbf;

namespace {

// Reading skips library records, so this text matters only to whoever else loads the stream.
constexpr std::string_view kLibrary =
    "Halvorn.Runtime, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// WriteGroup writes in this order and Asset picks members by these positions, so the three must
// change together. WritePrimitive writes a field at its own width, which has to match the type
// given here.
constexpr Member kAssetMembers[] = {
    {"mAssetName", BinaryType::String},
    {"mOwnerBundleName", BinaryType::String},
    {"mAbIndex", BinaryType::Primitive, Primitive::Int32},
    {"mAssetType", BinaryType::Primitive, Primitive::Int16},
    {"mAssetObjectTypeCode", BinaryType::Primitive, Primitive::Int16},
};
constexpr Class kAsset{"Halvorn.AssetData", kAssetMembers};

constexpr Member kUnitMembers[] = {{"abName", BinaryType::String}, {"abDepends", BinaryType::StringArray}};
constexpr Class kUnit{"Halvorn.AssetDataGroup+ABUnit", kUnitMembers};

constexpr Member kGroupMembers[] = {
    {"mKey", BinaryType::String},
    {.name = "mAbUnitArray", .type = BinaryType::Class, .elementClass = kUnit.name},
    {.name = "mAssetDataArray", .type = BinaryType::Class, .elementClass = kAsset.name},
};
constexpr Class kGroup{"Halvorn.AssetDataGroup+SerializeData", kGroupMembers};

constexpr Member kRootMembers[] = {
    {.name = "mAssetDataGroup", .type = BinaryType::Class, .elementClass = kGroup.name}};
constexpr Class kRoot{"Halvorn.ResDatas+SerializeData", kRootMembers};

// The reader looks up member types here when a class record gives names alone.
constexpr Class kClasses[] = {kRoot, kGroup, kUnit, kAsset};

// Shared strings and arrays are copied wherever they are used, so a small file could grow without these.
constexpr size_t kLongestName = 255;
// Counted over the whole config, and an array that is used twice counts twice.
constexpr size_t kMostElements = 50'000;
constexpr size_t kMostMembers = 64;
// Dependencies are followed by recursion.
constexpr size_t kMostBundles = 1000;

/// Makes the config's records of a stream's plain data.
class ConfigBuilder {
public:
    // Both arguments are kept by reference and must outlive the builder.
    ConfigBuilder(const std::string& file, const Reader& reader) : file_(file), reader_(reader) {}

    ConfigSerializeData Config(const Object& root) {
        ConfigSerializeData config;
        for (const Value& group : Elements(Members(root, kRoot)[0])) {
            if (!IsNull(group)) config.mAssetDataGroup.push_back(Group(group));
        }
        return config;
    }

private:
    // Units are built before assets because each asset's bundle index is checked against the
    // number of units, null ones included.
    GroupSerializeData Group(const Value& value) {
        const auto members = Members(reader_.Resolve(value), kGroup);
        GroupSerializeData group{Text(members[0])};
        // A null unit keeps its place, since the assets count on it.
        for (const Value& unit : Elements(members[1])) {
            group.mAbUnitArray.push_back(IsNull(unit) ? ABUnit() : Unit(unit));
        }
        for (const Value& asset : Elements(members[2])) {
            if (!IsNull(asset)) group.mAssetDataArray.push_back(Asset(asset, group.mAbUnitArray.size()));
        }
        return group;
    }

    ABUnit Unit(const Value& value) {
        // The count runs over all groups together; null units never get here.
        if (++bundleCount_ > kMostBundles) Fail("there are too many bundles");
        const auto members = Members(reader_.Resolve(value), kUnit);
        ABUnit unit{BundleName(members[0])};
        for (const Value& name : Elements(members[1])) {
            if (!IsNull(name)) unit.abDepends.push_back(BundleName(name));
        }
        return unit;
    }

    AssetData Asset(const Value& value, size_t unitCount) const {
        const auto members = Members(reader_.Resolve(value), kAsset);
        const AssetData data{Text(members[0]), BundleName(members[1]), Number<int32_t>(members[2]),
                             ResLoadType{Number<int16_t>(members[3])}, Number<int16_t>(members[4])};
        // The signs differ, hence the comparison by value. With 3 units, 0 to 2 pass, while 3 and
        // -1 fail.
        if (data.mAbIndex < 0 || std::cmp_greater_equal(data.mAbIndex, unitCount)) {
            Fail(fmt::format("the bundle index of \"{}\" is out of range", data.mAssetName));
        }
        return data;
    }

    /// The members in their declared order, whichever order the stream has.
    std::vector<Value> Members(const Object& object, const Class& type) const {
        // Strings and arrays have no layout, so they are refused here too. The cap on values also
        // bounds the name searches below.
        if (!object.layout || object.layout->name != type.name || object.values.size() > kMostMembers) {
            Fail(fmt::format("a {} is expected", type.name));
        }
        const auto& names = object.layout->memberNames;
        std::vector<Value> values;
        for (const Member& member : type.members) {
            const auto found = std::ranges::find(names, member.name);
            if (found == names.end()) Fail(fmt::format("{} lacks {}", type.name, member.name));
            // The reader stores one value for each member name, so a name's position is also its
            // value's. Members that the program does not declare are ignored.
            values.push_back(object.values[found - names.begin()]);
        }
        return values;
    }

    // A null array counts as an empty one. The span points into the reader's object and lasts as
    // long as the reader.
    std::span<const Value> Elements(const Value& value) {
        if (IsNull(value)) return {};
        const Object& array = reader_.Resolve(value);
        if (array.kind != Object::Kind::Array) Fail("an array is expected");
        // The sum is checked before the caller copies anything. An array of 30,000 entries passes
        // once, but its second use brings the sum to 60,000 and fails.
        if ((elementCount_ += array.values.size()) > kMostElements) Fail("there are too many entries");
        return array.values;
    }

    // Null becomes an empty string, which mirrors WriteString, where an empty string becomes null.
    std::string Text(const Value& value) const {
        if (IsNull(value)) return {};
        const Object& object = reader_.Resolve(value);
        if (object.kind != Object::Kind::String) Fail("a string is expected");
        if (object.text.size() > kLongestName) Fail("a name is too long");
        return std::string(object.text);
    }

    std::string BundleName(const Value& value) const {
        const std::string name = Text(value);
        // Only a whole part equal to ".." counts: "a/../b" is refused, "a..b" is not. An empty
        // name passes, which null units and dependencies rely on being harmless to parse.
        const bool leaves = name.starts_with('/') || name.find('\\') != name.npos ||
                            name.find('\0') != name.npos ||
                            std::ranges::count(engine::Split(name, '/'), "..");
        if (leaves) Fail(fmt::format("the bundle name \"{}\" leaves its folder", name));
        return name;
    }

    template <class T>
    T Number(const Value& value) const {
        // A value that does not fit is refused rather than cut: 40000 fails as an int16_t, whose
        // largest value is 32767.
        if (value.kind != Value::Kind::Integer || !std::in_range<T>(value.number))
            Fail("a number is expected");
        return static_cast<T>(value.number);
    }

    static bool IsNull(const Value& value) { return value.kind == Value::Kind::Null; }
    [[noreturn]] void Fail(const std::string& problem) const { throw engine::ContentError(file_, problem); }

    const std::string& file_;
    const Reader& reader_;
    size_t elementCount_ = 0, bundleCount_ = 0;
};

// The two lambdas run only in Finish, long after this function has returned, so the group itself
// must still exist then. The three calls follow the order of kGroupMembers.
void WriteGroup(Writer& writer, const GroupSerializeData& group) {
    writer.WriteString(group.mKey);
    writer.WriteInstances(kUnit, group.mAbUnitArray.size(), [&](size_t i) {
        writer.WriteString(group.mAbUnitArray[i].abName);
        writer.WriteStrings(group.mAbUnitArray[i].abDepends);
    });
    writer.WriteInstances(kAsset, group.mAssetDataArray.size(), [&](size_t i) {
        const AssetData& asset = group.mAssetDataArray[i];
        writer.WriteString(asset.mAssetName);
        writer.WriteString(asset.mOwnerBundleName);
        writer.WritePrimitive(asset.mAbIndex);
        writer.WritePrimitive(asset.mAssetType);
        writer.WritePrimitive(asset.mAssetObjectTypeCode);
    });
}

}  // namespace

std::string BinarySerializer::SerializeBinary(const ConfigSerializeData& data) const {
    const auto& groups = data.mAssetDataGroup;
    // The body may name the writer that is still being constructed, because the constructor only
    // stores it and Finish runs it.
    Writer writer(kLibrary, kRoot, [&] {
        writer.WriteInstances(kGroup, groups.size(), [&](size_t i) { WriteGroup(writer, groups[i]); });
    });
    return writer.Finish();
}

std::optional<ConfigSerializeData> BinarySerializer::DeserializeBinary(const std::string& file,
                                                                       std::string_view bytes) const {
    const Reader reader(file, bytes, kClasses);
    const Object& root = reader.Root();
    // A root that is a string, an array or another class is no error, just not a config. Past this
    // point a mismatch throws.
    if (!root.layout || root.layout->name != kRoot.name) return std::nullopt;
    return ConfigBuilder(file, reader).Config(root);
}

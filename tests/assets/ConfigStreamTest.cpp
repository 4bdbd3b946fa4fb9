/*
 * Checks the reader and writer of the binary bundle configuration. A fixture from another
 * serializer is decoded and compared with the project's own output; the Stream helper then builds
 * records by hand for layouts that the writer may not produce. Decode has three outcomes: a
 * config, nullopt for a well-formed stream with some other root class, or a ContentError for
 * refused input. The closing tests cut and damage the fixture at each byte to hold the reader to
 * those outcomes.
 */
#include <gmock/gmock.h>

#include "assets/config/BinarySerializer.h"
#include "assets/config/Nrbf.h"
#include "engine/content/Bytes.h"
#include "support/Paths.h"

using namespace engine;
using namespace testing;
using nrbf::Record;

namespace {

/// Written by a general-purpose serializer, with forward references, shared strings and reused classes.
std::string ForeignStream() {
    return ReadFile(SourcePath("tests/fixtures/asset_bundle_config.bin"));
}

std::optional<ConfigSerializeData> Decode(const std::string& bytes) {
    return BinarySerializer().DeserializeBinary("config", bytes);
}

auto IsRefusedFor(const std::string& problem) {
    return ThrowsMessage<ContentError>(HasSubstr(problem));
}

/// Spells out a stream record by record.
struct Stream : ByteWriter {
    // The header takes 17 bytes: one for the record type and four for each of the root id, header
    // id, major and minor version. The next record therefore starts at byte 17.
    Stream() { Put(Record::StreamHeader, 1, -1, 1, 0); }

    template <class... Values>
    Stream& Put(Values... values) {
        (Write(values), ...);
        return *this;
    }
    Stream& Text(std::string_view text) {
        // The format stores lengths in groups of seven bits, so this single byte is right for
        // texts of up to 127 bytes.
        Write(static_cast<uint8_t>(text.size()));
        bytes += text;
        return *this;
    }
    /// A class record that leaves the types of its members out.
    Stream& Class(int id, std::string_view name, const std::vector<std::string_view>& members) {
        Put(Record::ClassWithMembers, id).Text(name).Put(static_cast<int>(members.size()));
        for (const std::string_view member : members) Text(member);
        // The record closes with the id of its library. The number 2 matches the BinaryLibrary
        // record in the test below; streams that are refused earlier do without one.
        return Put(2);
    }
    // The root has one member, so whatever is put next becomes the value of mAssetDataGroup.
    Stream& Root() { return Class(1, "Halvorn.ResDatas+SerializeData", {"mAssetDataGroup"}); }
    std::string End() { return Put(Record::MessageEnd).bytes; }
};

TEST(ConfigStreamTest, ReadsAnotherWritersStreamAndItsOwn) {
    using enum ResLoadType;
    ConfigSerializeData expected{{
        {"world",
         {{"common", {}}, {"actors", {"common"}}},
         {{"common", "", 0, AssetBundle, 8},
          {"actors", "", 1, AssetBundle, 8},
          {"hero", "actors", 1, ABAsset, 1},
          {"矿石", "common", 0, ABAsset, 6}}},
        {"screens",
         {{"ui", {}}},
         {{"ui", "", 0, AssetBundle, 8}, {"hero", "ui", 0, ABAsset, 3}, {"credits", "ui", 0, ABScene, 4}}},
    }};
    EXPECT_EQ(Decode(ForeignStream()), expected);

    // Up to the first group, where ids begin to differ, there is only one way to write it.
    constexpr size_t kCommonStart = 0x1a0;
    // Ids may differ between writers, so the bytes are compared just up to the first group, and
    // the rest is checked by decoding it.
    const std::string own = BinarySerializer().SerializeBinary(expected);
    EXPECT_EQ(own.substr(0, kCommonStart), ForeignStream().substr(0, kCommonStart));
    expected.mAssetDataGroup[0].mKey.assign(200, 'k');  // its length takes two bytes
    EXPECT_EQ(Decode(BinarySerializer().SerializeBinary(expected)), expected);
}

TEST(ConfigStreamTest, ReadsRunsOfNullsInlineObjectsAndMembersInAnyOrder) {
    Stream stream;
    // The array has 303 slots: 300 nulls here, one group, and two more nulls at the end. Null
    // groups are dropped, so one group is expected.
    stream.Root().Put(Record::ArraySingleObject, 3, 303, Record::ObjectNullMultiple, 300);
    // A library record may stand between array elements and fills no slot.
    stream.Put(Record::BinaryLibrary, 2).Text("Halvorn.Runtime");
    // The id is negative, the members are out of their usual order, and "new" is a member that the
    // reader has to skip.
    stream.Class(-4, "Halvorn.AssetDataGroup+SerializeData",
                 {"mAbUnitArray", "mAssetDataArray", "new", "mKey"});
    // The null bundle becomes an empty one instead of vanishing, which keeps bundle index 0 in
    // range for the asset that follows.
    stream.Put(Record::ArraySingleObject, 5, 1, Record::ObjectNull, Record::ArraySingleObject, 6, 1);
    stream.Class(7, "Halvorn.AssetData",
                 {"mAssetType", "mAbIndex", "mAssetObjectTypeCode", "mOwnerBundleName", "mAssetName"});
    // The name refers to string 8 before that string has appeared; the group's key defines it two
    // lines below as "rock", so both end up with the same text.
    stream.Put(int16_t{1}, 0, int16_t{6}, Record::ObjectNull, Record::MemberReference, 8);
    stream.Put(Record::MemberPrimitiveTyped, nrbf::Primitive::Double, 0.5);
    stream.Put(Record::BinaryObjectString, 8).Text("rock").Put(Record::ObjectNullMultiple256, uint8_t{2});
    const ConfigSerializeData expected{{{"rock", {{}}, {{"rock", "", 0, ResLoadType::ABAsset, 6}}}}};
    EXPECT_EQ(Decode(stream.End()), expected);

    EXPECT_EQ(Decode(Stream().Class(1, "Some.Other", {}).End()), std::nullopt);
}

TEST(ConfigStreamTest, RefusesHostileStreams) {
    Stream deep, wide;
    // Each array is the single element of the one before it, which makes 9,999 levels.
    for (int id = 1; id < 10'000; ++id) deep.Put(Record::ArraySingleObject, id, 1);
    for (int id = 1; id < 100; ++id) {
        // No single array is too large here, but 99 of them with 100,000 nulls each add up to
        // 9,900,000 values from very few bytes.
        wide.Put(Record::ArraySingleObject, id, 100'000, Record::ObjectNullMultiple, 100'000);
    }
    // The writer encodes these groups without complaint, so the refusal has to come from the
    // reader.
    const auto written = [](GroupSerializeData group) {
        return BinarySerializer().SerializeBinary({{group}});
    };
    // Each case pairs a stream with part of the expected message. Reference 1 points to the root,
    // which is a class and not an array. A reference after the empty array stands at the top
    // level, where it is not accepted. With one bundle, index 1 is already out of range.
    const std::pair<std::string, std::string> cases[] = {
        {deep.End(), "nested too deeply"},
        {wide.End(), "too many values"},
        {Stream().Put(Record::ArraySingleObject, 1, INT32_MAX).End(), "count is out of range"},
        {Stream().Root().Put(Record::ObjectNullMultiple, 2).End(), "run of nulls is too long"},
        {Stream().Root().Put(Record::MemberReference, 9).End(), "no object 9"},
        {Stream().Root().Put(Record::MemberReference, 1).End(), "an array is expected"},
        {Stream().Put(Record::ObjectNull).End(), "byte 17: unexpected record 10"},
        {Stream().Root().Put(Record::ArraySingleObject, 3, 0, Record::MemberReference, 1).End(),
         "unexpected record 9"},
        {Stream().Root().Put(Record::ArraySingleObject, 3, 1).Class(4, "Some.Other", {}).End(),
         "SerializeData is expected"},
        {written({"g", {{"a"}}, {{"x", "a", 1}}}), "index of \"x\" is out of range"},
        {written({"g", {{"../LocalSetting"}}}), "leaves its folder"},
        {written({"g", {{"a", {"/etc/hosts"}}}}), "leaves its folder"},
        {written({"g", {{"a"}}, {{"x", "a/../../b"}}}), "leaves its folder"},
        {written({"g", std::vector<ABUnit>(1001)}), "too many bundles"},
    };
    for (const auto& test : cases) EXPECT_THAT([&] { Decode(test.first); }, IsRefusedFor(test.second));
}

TEST(ConfigStreamTest, EveryTruncationIsRefusedAndNoDamageDoesHarm) {
    const std::string whole = ForeignStream();
    // The prefixes run from the empty stream to one that lacks just its last byte.
    for (size_t at = 0; at < whole.size(); ++at) {
        EXPECT_THROW(Decode(whole.substr(0, at)), ContentError) << at;
        // The masks flip the lowest bit, a middle bit, and the whole byte.
        for (const int flipped : {0x01, 0x08, 0xff}) {
            std::string damaged = whole;
            damaged[at] = static_cast<char>(damaged[at] ^ flipped);
            // Damage may leave a stream that still decodes, so success is accepted too. An
            // exception of another type would escape and fail the test.
            try {
                Decode(damaged);
            } catch (const ContentError&) {
                // The only way that it may fail.
            }
        }
    }
}

}  // namespace

/*
 * Converts the save record to and from JSON by tables: each MembersOf overload pairs a record's
 * keys with its fields, and the one list serves both directions. ReadRecord walks the document and
 * looks each key up in the table, while WriteRecord walks the table; plain fields go through the
 * ReadValue and WriteValue overloads for their type. The overloads for SaveSlot call ReadRecord
 * and WriteRecord again, which is how the sections nest inside the save.
 */
#include "data/save/SaveFormat.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/content/Fields.h"
#include "engine/core/Strings.h"

using namespace engine;

namespace {

/// How one member of a record is read and written.
template <class Record>
struct Member {
    // Defined below the ReadValue and WriteValue overloads, because its lambdas find only those
    // declared before them; some of those overloads in turn need this type.
    template <class Value>
    Member(std::string_view key, Value Record::*field);
    Member(std::string_view key, int (Record::*get)() const, void (Record::*set)(int))
        : key(key),
          read([set](const Field& field, Record& record) { (record.*set)(field.As<int>()); }),
          write([get](const Record& record) { return Json((record.*get)()); }) {}

    std::string_view key;
    std::function<void(const Field&, Record&)> read;
    std::function<Json(const Record&)> write;
};

// The parameter only picks the overload. `level` is stored under two keys, and "Level" goes
// through SetLevel, so order matters on reading: after a "level" of 4 and a "SubLevelIdx" of 2, a
// "Level" of 4 sets the losses back to 0.
std::vector<Member<DungenoInfo>> MembersOf(const DungenoInfo&) {
    return {
        {"level", &DungenoInfo::level},
        {"SubLevelIdx", &DungenoInfo::SubLevelIdx},
        {"Level", &DungenoInfo::Level, &DungenoInfo::SetLevel},
    };
}

std::vector<Member<UserInfo>> MembersOf(const UserInfo&) {
    return {
        {"userId", &UserInfo::userId},
        {"userName", &UserInfo::userName},
        {"diamond", &UserInfo::diamond},
        {"gold", &UserInfo::gold},
        {"energy", &UserInfo::energy},
        {"flowerDic", &UserInfo::flowerDic},
        {"todayShareNum", &UserInfo::todayShareNum},
        {"IsAgreePrivacyPolicy", &UserInfo::IsAgreePrivacyPolicy},
        {"RefreshDay", &UserInfo::RefreshDay},
    };
}

std::vector<Member<SkinShopInfo>> MembersOf(const SkinShopInfo&) {
    return {{"alreadyBuySkin", &SkinShopInfo::alreadyBuySkin}, {"dressSkinId", &SkinShopInfo::dressSkinId}};
}

std::vector<Member<RankInfo>> MembersOf(const RankInfo&) {
    return {{"SelectAreaId", &RankInfo::SelectAreaId}, {"RankValueDic", &RankInfo::RankValueDic}};
}

std::vector<Member<DeadDayInfo>> MembersOf(const DeadDayInfo&) {
    return {{"SceneGoodLevelDic", &DeadDayInfo::SceneGoodLevelDic}};
}

std::vector<Member<LocalSaveDate>> MembersOf(const LocalSaveDate&) {
    return {
        {SaveKey::DungenoInfo, &LocalSaveDate::DungenoInfo},   {SaveKey::UserInfo, &LocalSaveDate::UserInfo},
        {SaveKey::SkinShopInfo, &LocalSaveDate::SkinShopInfo}, {SaveKey::RankInfo, &LocalSaveDate::RankInfo},
        {SaveKey::DeadDayInfo, &LocalSaveDate::DeadDayInfo},
    };
}

/// Applies the members in the document's order and ignores those that the record does not have.
template <class Record>
std::shared_ptr<Record> ReadRecord(const Field& object) {
    if (object.IsNull()) return nullptr;
    const auto record = std::make_shared<Record>();
    const auto members = MembersOf(*record);
    for (const auto& [key, value] : object.Members()) {
        // An exact match goes first because "level" and "Level" differ only in case; a key such as
        // "LEVEL" falls to the second search and takes the first of the two in the table.
        auto member = std::ranges::find(members, key, &Member<Record>::key);
        if (member == members.end()) {
            member = std::ranges::find(members, ToLower(key),
                                       [](const auto& other) { return ToLower(other.key); });
        }
        if (member != members.end()) member->read(value, *record);
    }
    return record;
}

template <class Record>
Json WriteRecord(const Record& record) {
    Json object = Json::object();
    for (const auto& member : MembersOf(record)) object[std::string(member.key)] = member.write(record);
    return object;
}

// The fallback for plain values; an overload below that fits the field's type more closely wins
// over it.
template <class Value>
void ReadValue(const Field& field, Value& value) {
    value = field.As<Value>();
}

void ReadValue(const Field& field, std::optional<std::string>& text) {
    text = field.IsNull() ? std::nullopt : std::optional(field.As<std::string>());
}

// Null gives an empty list, and a repeated id keeps its first place: [3, 5, 3] becomes [3, 5].
void ReadValue(const Field& field, std::vector<int>& set) {
    set.clear();
    if (field.IsNull()) return;
    for (int id : field.As<std::vector<int>>()) {
        if (std::ranges::find(set, id) == set.end()) set.push_back(id);
    }
}

void ReadValue(const Field& field, OrderedMap<int>& map) {
    map = {};
    if (field.IsNull()) return;
    for (const auto& [key, value] : field.Members()) {
        int id = 0;
        const auto [end, error] = std::from_chars(key.begin(), key.end(), id);
        // The whole key has to be a number that fits an int: "12" and "-1" pass, while "", "12a"
        // and "99999999999" are refused.
        if (error != std::errc() || end != key.end()) value.Fail("the key is not a whole number");
        map[id] = value.As<int>();
    }
}

template <class Section>
void ReadValue(const Field& field, SaveSlot<Section>& slot) {
    // This assignment marks the save dirty whenever GameDirty::Current exists, and a `null`
    // section leaves the slot empty.
    slot = ReadRecord<Section>(field);
}

template <class Value>
Json WriteValue(const Value& value) {
    return value;
}

Json WriteValue(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

Json WriteValue(const OrderedMap<int>& map) {
    Json object = Json::object();
    for (const auto& [id, value] : map) object[std::to_string(id)] = value;
    return object;
}

template <class Section>
Json WriteValue(const SaveSlot<Section>& slot) {
    // An empty slot becomes `null`, which ReadRecord turns back into an empty slot.
    return slot.Get() ? WriteRecord(*slot.Get()) : Json();
}

template <class Record>
template <class Value>
Member<Record>::Member(std::string_view key, Value Record::*field)
    : key(key),
      read([field](const Field& value, Record& record) { ReadValue(value, record.*field); }),
      write([field](const Record& record) { return WriteValue(record.*field); }) {}

}  // namespace

std::string SaveFormat::Write(const LocalSaveDate& record) {
    return WriteRecord(record).dump();
}

std::shared_ptr<LocalSaveDate> SaveFormat::Read(const std::string& file, std::string_view text) {
    // Blank text is not valid JSON, so it has to be caught before the parser sees it.
    if (text.find_first_not_of(" \t\r\n") == text.npos) return nullptr;
    const JsonDocument document(file, text);
    const FieldContext context{document};
    return ReadRecord<LocalSaveDate>(Field(context));
}

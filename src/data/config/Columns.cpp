/*
 * Implements the two visitors that are shown a record's fields: one fills them from a parsed row,
 * the other prints them. Both receive a key and a variant of field pointers, and std::visit picks
 * the code for the field's type. On reading, a field without a fitting member ends the record with
 * ConfigFormatError, while members that no field asks for are passed over.
 */
#include "data/config/Columns.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace cfg {
namespace {

[[noreturn]] void Refuse(std::string_view key, std::string_view problem) {
    throw ConfigFormatError(fmt::format("\"{}\" {}", key, problem));
}

void Store(const Row::Member& member, std::string& field) {
    const auto* text = std::get_if<std::string>(&member.value);
    if (!text) Refuse(member.key, "is not a text");
    field = *text;
}

template <class Number>
void Store(const Row::Member& member, Number& field) {
    const auto* number = std::get_if<double>(&member.value);
    if (!number) Refuse(member.key, "is not a number");
    // An int field takes 2.9 as 2 and -2.9 as -2. Cutting first lets 2147483647.5 pass the range
    // test.
    const double value = std::is_integral_v<Number> ? std::trunc(*number) : *number;
    // Tested as a double, because casting a value out of range is undefined. For a float, min()
    // would be the smallest positive value, hence lowest().
    if (value < std::numeric_limits<Number>::lowest() || value > std::numeric_limits<Number>::max()) {
        Refuse(member.key, "is out of range");
    }
    field = static_cast<Number>(value);
}

/// "MonsterDrop_Energy_small" gives "MonsterDropEnergySmall".
std::string LabelOf(std::string_view key) {
    std::string label;
    bool capital = false;
    for (char letter : key) {
        if (letter != '_') label += capital ? static_cast<char>(std::toupper(letter)) : letter;
        capital = letter == '_';
    }
    return label;
}

}  // namespace

void RowReader::Visit(std::string_view key, FieldPointer field) {
    // Of two members with one name the later counts.
    const auto member = std::find_if(row_.members.rbegin(), row_.members.rend(),
                                     [&](const Row::Member& other) { return other.key == key; });
    if (member == row_.members.rend()) Refuse(key, "is missing");
    std::visit([&](auto* target) { Store(*member, *target); }, field);
}

void RecordPrinter::Visit(std::string_view key, FieldPointer field) {
    // Adds "Files:bgm," for the key "Files" and the value "bgm"; the last field keeps its comma.
    std::visit([&](const auto* value) { fields_ += fmt::format("{}:{},", LabelOf(key), *value); }, field);
}

}  // namespace cfg

/*
 * Parses a table's JSON into flat rows in one pass. The parser calls the RowCollector for each
 * token, and the collector's depth tells whether a value is a row, a member of a row or something
 * nested deeper, which is dropped. For [{"Id":1,"Pos":[2,3]}] the result is one row, where "Id"
 * holds 1 and "Pos" holds nothing. Errors leave as exceptions, so a Document that exists was read
 * to its end.
 */
#include "data/config/Document.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

namespace cfg {
namespace {

using nlohmann::json;

/// Gathers rows as the parser walks the text. The maps are large and read at every launch, so no tree
/// of values is built.
class RowCollector : public json::json_sax_t {
public:
    RowCollector(const std::string& file, std::vector<Row>& rows) : file_(file), rows_(rows) {}

    // Null, booleans and binary are stored as "nothing"; the member keeps its key, and RowReader
    // then refuses it for its kind.
    bool null() override { return Value({}); }
    bool boolean(bool) override { return Value({}); }
    bool binary(binary_t&) override { return Value({}); }
    bool number_integer(number_integer_t value) override { return Value(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Value(static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Value(value); }
    bool string(string_t& value) override { return Value(value); }

    bool key(string_t& name) override {
        // Keys of nested objects are ignored. A repeated key adds a second member, and RowReader
        // takes the later one.
        if (depth_ == kInRow) rows_.back().members.push_back({name});
        return true;
    }

    bool start_object(size_t) override {
        // Must run before the depth rises, because the object counts as a value of the level that
        // holds it.
        Value({});
        if (depth_++ == kInTable) BeginMembers();
        return true;
    }
    bool start_array(size_t) override {
        // The outermost array is the table itself; an inner one is a value like any other.
        if (depth_ != kOutside) Value({});
        ++depth_;
        return true;
    }
    bool end_object() override { return --depth_ >= kOutside; }
    bool end_array() override { return --depth_ >= kOutside; }

    bool parse_error(size_t, const std::string&, const json::exception& error) override {
        const std::string_view message = error.what();
        // Cuts the library's tag: "[json.exception.parse_error.101] parse error at..." starts at
        // "parse error".
        throw ConfigFormatError(file_, std::string(message.substr(message.find("] ") + 2)));
    }

private:
    static constexpr int kOutside = 0, kInTable = 1, kInRow = 2;

    bool Value(decltype(Row::Member::value) value) {
        if (depth_ == kOutside) throw ConfigFormatError(file_, "a table is an array of rows");
        if (depth_ == kInTable) rows_.emplace_back();
        // A row that is itself an array has no members, so without the isObject test back() would
        // be called on an empty vector.
        if (depth_ == kInRow && rows_.back().isObject) rows_.back().members.back().value = std::move(value);
        return true;
    }

    void BeginMembers() {
        rows_.back().isObject = true;
        // Takes the previous row's size as a guess, which saves regrowing when rows have the same
        // members.
        if (rows_.size() > 1) rows_.back().members.reserve(rows_[rows_.size() - 2].members.size());
    }

    const std::string& file_;
    std::vector<Row>& rows_;
    int depth_ = kOutside;
};

}  // namespace

Document::Document(std::string file, std::string_view text) : file_(std::move(file)) {
    RowCollector collector(file_, rows_);
    json::sax_parse(text, &collector, json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
}

std::string PlaceOfRow(const std::string& file, size_t index) {
    return fmt::format("{}: row {}", file, index + 1);
}

}  // namespace cfg

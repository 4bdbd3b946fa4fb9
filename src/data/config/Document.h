#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/content/ContentError.h"

namespace cfg {

/// A table's file breaks the rules. The text names the file, the row and the member.
class ConfigFormatError : public engine::ContentError {
public:
    using ContentError::ContentError;
};

/// One element of a table's array, with the members that a field can take.
struct Row {
    struct Member {
        std::string key;
        std::variant<std::monostate, double, std::string> value;  // nothing for any other kind
    };

    bool isObject = false;
    std::vector<Member> members;
};

/// A table's JSON text, parsed into flat rows. Comments are allowed.
class Document {
public:
    /// Throws ConfigFormatError for a text that is no JSON array.
    Document(std::string file, std::string_view text);

    const std::string& File() const { return file_; }
    const std::vector<Row>& Rows() const { return rows_; }

private:
    std::string file_;
    std::vector<Row> rows_;
};

/// "itemconfig: row 3" for the index 2.
std::string PlaceOfRow(const std::string& file, size_t index);

}  // namespace cfg

#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

/// Members keep the order of the file.
using Json = nlohmann::ordered_json;

/// A parsed JSON file that can say where each of its values is. Comments are allowed.
class JsonDocument {
public:
    /// Throws ContentError with the line and column of bad syntax, or for absurd nesting.
    JsonDocument(std::string file, std::string_view text);

    const std::string& File() const { return file_; }
    const Json& Root() const { return *root_; }
    /// The file and the path to `value`, as in "Door.json: /Hinge.Spring.range[1]".
    std::string PlaceOf(const Json& value) const;

private:
    std::string file_;
    std::shared_ptr<const Json> root_;
};

}  // namespace engine

/*
 * Parses a text in two passes: the first only measures nesting, the second builds the tree.
 * PlaceOf later searches that tree for a value's address to spell out its path.
 */
#include "engine/content/JsonDocument.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/content/ContentError.h"

namespace engine {
namespace {

// Readers and copies recurse, so a hostile file must not choose how deep.
constexpr int kDeepestNesting = 64;

/// Walks a text only to refuse deep nesting before any value is built.
struct DepthLimit : nlohmann::detail::json_sax_acceptor<Json> {
    // Returning false stops the walk and leaves `depth` at 65, which the constructor tests. A
    // syntax error also stops it, but at a lower depth, and is left for the second pass to report.
    bool start_object(size_t) { return ++depth <= kDeepestNesting; }
    bool start_array(size_t) { return ++depth <= kDeepestNesting; }
    bool end_object() { return --depth >= 0; }
    bool end_array() { return --depth >= 0; }

    int depth = 0;
};

// Compares addresses, so equal values elsewhere are not confused. In {"a": {"b": [1, 2]}} the 2
// gives ".a.b[1]".
std::optional<std::string> PathTo(const Json& target, const Json& from) {
    if (&target == &from) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& member : from.items()) {
        const auto rest = PathTo(target, member.value());
        if (!rest) continue;
        if (from.is_array()) return "[" + member.key() + "]" + *rest;
        return (member.key().starts_with('/') ? "" : ".") + member.key() + *rest;
    }
    return std::nullopt;
}

}  // namespace

JsonDocument::JsonDocument(std::string file, std::string_view text) : file_(std::move(file)) {
    DepthLimit limit;
    Json::sax_parse(text, &limit, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    if (limit.depth > kDeepestNesting) throw ContentError(file_, "the values are nested too deeply");
    try {
        root_ = std::make_shared<Json>(Json::parse(text, nullptr, true, /*ignore_comments=*/true));
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // Cuts off the library's bracketed exception name and keeps the readable part.
        throw ContentError(file_, std::string(message.substr(message.find("] ") + 2)));
    }
}

std::string JsonDocument::PlaceOf(const Json& value) const {
    // The root, or a value outside the tree, yields the file name alone.
    const std::string path = PathTo(value, *root_).value_or("");
    return path.empty() ? file_ : file_ + ": " + path.substr(path.starts_with('.') ? 1 : 0);
}

}  // namespace engine

/*
 * Makes one change to the tree of a parsed JSON text and writes the tree out again, so the result
 * is still JSON. The constructor files the values of the seeds under the names of the members that
 * held them. Mutate gathers the places of its own text under the same names, so Change can put in
 * a value that a seed had in such a place.
 */
#include "fuzz/JsonMutator.h"

#include "engine/content/ContentError.h"

using namespace engine;

namespace {

// The list must not be empty; those in `seenUnder_` get their first value as they are made.
const Json& Pick(const auto& values, RandomGenerator& random) {
    return values[random.Next() % values.size()];
}

const Json& Extremes() {
    static const Json values = Json::parse(
        "[0, 1, -1, 2, 99, 4096, 100000, -100000, 999999999, -999999999, 2147483647, -2147483648,"
        " 0.001, -0.001, 1e-9, 1e-40]");
    return values;
}

std::optional<Json> Parse(std::string_view text) {
    try {
        return JsonDocument("input", text).Root();
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

/// Children have any name, and are all alike.
std::string FamilyOf(const std::string& key) {
    return key.starts_with('/') ? "" : key;
}

}  // namespace

JsonMutator::JsonMutator(const std::vector<std::string>& seeds) {
    for (const std::string& seed : seeds) {
        std::optional<Json> root = Parse(seed);
        std::vector<Place> places;
        if (root) Gather("", *root, places);
        // Copies the value, since the tree it points into ends with this turn of the loop.
        for (const Place& place : places) seenUnder_[place.key].push_back(*place.value);
    }
}

void JsonMutator::Gather(const std::string& key, Json& value, std::vector<Place>& places) {
    // For {"a":[5]} the places are the root, "a" and "a[]". The pointers lead into the tree, so
    // they hold only until it is changed.
    places.push_back({key, &value});
    if (!value.is_structured()) return;
    for (const auto& member : value.items()) {
        Gather(value.is_array() ? key + "[]" : FamilyOf(member.key()), member.value(), places);
    }
}

std::optional<std::string> JsonMutator::Mutate(std::string_view text, RandomGenerator& random) const {
    std::optional<Json> root = Parse(text);
    if (!root) return std::nullopt;
    std::vector<Place> places;
    Gather("", *root, places);
    // There is always a place to pick, as the root is one.
    Change(places[random.Next() % places.size()], random);
    return root->dump();
}

void JsonMutator::Change(const Place& place, RandomGenerator& random) const {
    Json& value = *place.value;
    const auto seen = seenUnder_.find(place.key);
    // A number gets an extreme one even if seeds had others there; so does a value of any type
    // under a name that no seed had.
    if (value.is_number() || seen == seenUnder_.end()) {
        value = Pick(Extremes(), random);
        return;
    }
    const Json& other = Pick(seen->second, random);
    if (!value.is_object() || !other.is_object() || other.empty()) {
        value = other;
        return;
    }
    const auto member = std::next(other.begin(), random.Next() % other.size());
    // Takes the member out if it is there and puts it in if not: with {"a":2,"b":3} from a seed,
    // {"a":1} either loses "a" or gains "b" with 3.
    if (!value.erase(member.key())) value[member.key()] = member.value();
}

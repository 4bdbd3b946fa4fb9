#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/content/JsonDocument.h"
#include "engine/core/RandomGenerator.h"

/// Changes a JSON text and keeps it JSON, which changing its bytes seldom does.
class JsonMutator {
public:
    /// Learns from the seeds which members may stand where.
    explicit JsonMutator(const std::vector<std::string>& seeds);

    /// None for a text that is not JSON.
    std::optional<std::string> Mutate(std::string_view text, engine::RandomGenerator& random) const;

private:
    struct Place {
        std::string key;  // of the member; with "[]" for its elements
        engine::Json* value;
    };

    static void Gather(const std::string& key, engine::Json& value, std::vector<Place>& places);
    void Change(const Place& place, engine::RandomGenerator& random) const;

    std::map<std::string, std::vector<engine::Json>> seenUnder_;
};

/*
 * Holds the preferences as text in a map that mirrors a JSON file. The constructor loads the file
 * once, getters parse the text at each call, and setters turn their value into text and hand it to
 * SetString, which writes the whole map out again.
 */
#include "engine/core/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

namespace engine {

Preferences::Preferences(std::string file) : file_(std::move(file)) {
    try {
        if (std::filesystem::exists(file_)) nlohmann::json::parse(ReadFile(file_)).get_to(values_);
    } catch (const std::exception& error) {
        Log::Warning("{}: {}; using the default preferences", file_, error.what());
    }
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    // A missing key reads as empty text, which ParseNumber refuses just as it does "7.5" for an
    // int, so both give the fallback.
    return ParseNumber<int>(GetString(key)).value_or(fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    return ParseNumber<float>(GetString(key)).value_or(fallback);
}

std::string Preferences::GetString(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? "" : found->second;
}

void Preferences::SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

void Preferences::SetFloat(const std::string& key, float value) {
    // fmt writes the shortest text that reads back as the same float, where std::to_string would
    // cut it to six decimals.
    SetString(key, fmt::format("{}", value));
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    Save();
}

void Preferences::Remove(const std::string& key) {
    if (values_.erase(key)) Save();
}

void Preferences::Save() const {
    if (file_.empty()) return;
    try {
        WriteFile(file_, nlohmann::json(values_).dump(2) + "\n");
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

}  // namespace engine

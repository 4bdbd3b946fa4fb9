#pragma once

#include <map>
#include <string>

namespace engine {

/// Small named values that outlast the process. Every change is written at once; a file that cannot
/// be read or written is logged and the values live on in memory.
class Preferences {
public:
    /// With no file, nothing is stored.
    explicit Preferences(std::string file = {});

    bool Has(const std::string& key) const { return values_.contains(key); }
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    bool GetBool(const std::string& key, bool fallback = false) const { return GetInt(key, fallback) != 0; }

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetBool(const std::string& key, bool value) { SetInt(key, value); }
    void Remove(const std::string& key);

private:
    std::string GetString(const std::string& key) const;
    void SetString(const std::string& key, const std::string& value);
    void Save() const;

    std::string file_;
    std::map<std::string, std::string> values_;
};

}  // namespace engine

#pragma once

#include <map>
#include <string>

/// What the game needs of an analytics service. A real one is plugged in through
/// `DataDottingManager::service`.
class Analytics {
public:
    using Attributes = std::map<std::string, std::string>;

    virtual ~Analytics() = default;

    virtual void Start(const std::string& appKey, const std::string& channel) = 0;
    /// The service's own diagnostics.
    virtual void SetLogEnabled(bool enabled) = 0;

    virtual void StartLevel(const std::string& level) = 0;
    virtual void FinishLevel(const std::string& level) = 0;
    virtual void FailLevel(const std::string& level) = 0;
    virtual void SetUserLevel(int level) = 0;

    virtual void Event(const std::string& eventId) = 0;
    virtual void Event(const std::string& eventId, const std::string& label) = 0;
    virtual void Event(const std::string& eventId, const Attributes& attributes) = 0;
};

#pragma once

#include "services/analytics/Analytics.h"

/// Stands in for an analytics service: its events go to the log, and nothing leaves the machine.
class LocalAnalytics : public Analytics {
public:
    void Start(const std::string& appKey, const std::string& channel) override;
    void SetLogEnabled(bool enabled) override;

    void StartLevel(const std::string& level) override;
    void FinishLevel(const std::string& level) override;
    void FailLevel(const std::string& level) override;
    void SetUserLevel(int level) override;

    void Event(const std::string& eventId) override;
    void Event(const std::string& eventId, const std::string& label) override;
    void Event(const std::string& eventId, const Attributes& attributes) override;
};

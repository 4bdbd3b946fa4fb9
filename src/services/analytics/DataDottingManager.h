#pragma once

#include <memory>
#include <string>

#include "app/framework/SingleTon.h"
#include "services/analytics/LocalAnalytics.h"

/// Reports to the analytics service, when the build settings choose one.
class DataDottingManager : public SingleTon<DataDottingManager> {
public:
    /// Replace it before the boot to connect another.
    std::unique_ptr<Analytics> service = std::make_unique<LocalAnalytics>();

    void Init();

    void StartLevel(const std::string& level);
    void FinishLevel(const std::string& level);
    void FailLevel(const std::string& level);
    void SetUserLevel(int level);

    void Event(const std::string& eventId);
    void Event(const std::string& eventId, const std::string& label);
    void Event(const std::string& eventId, const Analytics::Attributes& attributes);

private:
    void InitUMENG();
};

#include "services/analytics/LocalAnalytics.h"

#include "engine/core/Log.h"

using namespace engine;

void LocalAnalytics::Start(const std::string& /*appKey*/, const std::string& channel) {
    Log::Info("Analytics: started on the channel {}; events go only to this log", channel);
}

void LocalAnalytics::SetLogEnabled(bool enabled) {
    Log::Info("Analytics: diagnostics {}", enabled ? "on" : "off");
}

void LocalAnalytics::StartLevel(const std::string& level) {
    Log::Info("Analytics: level {} started", level);
}

void LocalAnalytics::FinishLevel(const std::string& level) {
    Log::Info("Analytics: level {} finished", level);
}

void LocalAnalytics::FailLevel(const std::string& level) {
    Log::Info("Analytics: level {} failed", level);
}

void LocalAnalytics::SetUserLevel(int level) {
    Log::Info("Analytics: user level {}", level);
}

void LocalAnalytics::Event(const std::string& eventId) {
    Log::Info("Analytics: event {}", eventId);
}

void LocalAnalytics::Event(const std::string& eventId, const std::string& label) {
    Log::Info("Analytics: event {} ({})", eventId, label);
}

void LocalAnalytics::Event(const std::string& eventId, const Attributes& attributes) {
    std::string list;
    for (const auto& [name, value] : attributes) list += fmt::format(" {}={}", name, value);
    Log::Info("Analytics: event {}{}", eventId, list);
}

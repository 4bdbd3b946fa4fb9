#include "services/analytics/DataDottingManager.h"

#include "app/framework/Deployment.h"
#include "app/framework/GlobalSetting.h"

namespace {

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

bool IsOn() {
    return GlobalSetting::Instance().DataDottingType == DataDottingType::UMENG;
}

}  // namespace

void DataDottingManager::Init() {
    if (IsOn()) InitUMENG();
}

void DataDottingManager::InitUMENG() {
    service->Start(Deployment::Current().UMENG_APPKEY_ID, Deployment::Current().UMENG_CHANNEL_ID);
    service->SetLogEnabled(kDebugBuild);
}

void DataDottingManager::StartLevel(const std::string& level) {
    if (IsOn()) service->StartLevel(level);
}

void DataDottingManager::FinishLevel(const std::string& level) {
    if (IsOn()) service->FinishLevel(level);
}

void DataDottingManager::FailLevel(const std::string& level) {
    if (IsOn()) service->FailLevel(level);
}

void DataDottingManager::SetUserLevel(int level) {
    if (IsOn()) service->SetUserLevel(level);
}

void DataDottingManager::Event(const std::string& eventId) {
    if (IsOn()) service->Event(eventId);
}

void DataDottingManager::Event(const std::string& eventId, const std::string& label) {
    if (IsOn()) service->Event(eventId, label);
}

void DataDottingManager::Event(const std::string& eventId, const Analytics::Attributes& attributes) {
    if (IsOn()) service->Event(eventId, attributes);
}

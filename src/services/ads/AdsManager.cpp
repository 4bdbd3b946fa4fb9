#include "services/ads/AdsManager.h"

#include "engine/core/Log.h"

using namespace engine;

AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

void AdsManager::Init() {}

void AdsManager::PlayRewardVideoAd(int, Owner, std::function<void(bool)>) {
    Log::Info("观看广告");
}

#pragma once

#include "app/framework/GlobalSetting.h"
#include "app/framework/SingleTon.h"

/// The boot's hook for crash reporting. No service is connected, so no setting starts anything.
class AnomalyManager : public SingleTon<AnomalyManager> {
public:
    void Init() { GlobalSetting::Instance(); }
    void InitBugly() {}
};

#include "app/framework/GlobalSetting.h"

#include "app/framework/Deployment.h"
#include "engine/scene/ComponentType.h"

ENGINE_COMPONENT(GlobalSetting);

const std::string& GlobalSetting::ChannelName() {
    if (channelName.empty()) channelName = NamesOf(ChannelType)[static_cast<size_t>(ChannelType)];
    return channelName;
}

void GlobalSetting::Awake() {
    Deployment::Current().Override(*this);
    Instance();  // so that it survives the start scene, whoever reads it first
}

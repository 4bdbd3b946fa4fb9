#pragma once

#include "app/framework/BuildSettings.h"
#include "app/framework/SingleTonMono.h"

/// The build settings in force: the start scene's, overridden by what the launch asks for.
class GlobalSetting : public SingleTonMono<GlobalSetting>, public BuildSettings {
public:
    /// `channelName`, which takes the channel type's name when it is first found empty.
    const std::string& ChannelName();

    void Describe(engine::Fields& fields) override { DescribeSettings(fields); }

private:
    void Awake() override;
};

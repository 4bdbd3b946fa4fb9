#pragma once

#include <string>

#include "engine/content/Fields.h"

enum class LanguageType { Chinese, English };
enum class ChannelType { None, TapTap };
enum class LaunchType { Normal, DungeonTest };
enum class AdsType { None, TapAd, CSJ };
enum class DataDottingType { None, UMENG };
enum class AnomalyType { None, Bugly };
/// The folder of the patch server that a build reads.
enum class HotType { Debug, Relase };

engine::EnumNames NamesOf(LanguageType);
engine::EnumNames NamesOf(ChannelType);
engine::EnumNames NamesOf(LaunchType);
engine::EnumNames NamesOf(AdsType);
engine::EnumNames NamesOf(DataDottingType);
engine::EnumNames NamesOf(AnomalyType);
engine::EnumNames NamesOf(HotType);

/// What makes one build of the game differ from another.
struct BuildSettings {
    LanguageType languageType = LanguageType::Chinese;
    ::ChannelType ChannelType = ::ChannelType::None;
    ::LaunchType LaunchType = ::LaunchType::Normal;
    int TestDunId = 1;  // the level of a DungeonTest launch
    ::AdsType AdsType = ::AdsType::CSJ;
    ::DataDottingType DataDottingType = ::DataDottingType::UMENG;
    ::AnomalyType AnomalyType = ::AnomalyType::Bugly;
    std::string channelName;

    void DescribeSettings(engine::Fields& fields);
};

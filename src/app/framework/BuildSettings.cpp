/*
 * Gives the setting enums their text names and binds the members of BuildSettings to field names.
 * The names stand in the order of the enumerators in the header, so a new value belongs at the
 * same position in both.
 */
#include "app/framework/BuildSettings.h"

using namespace engine;

EnumNames NamesOf(LanguageType) {
    return {"Chinese", "English"};
}

EnumNames NamesOf(ChannelType) {
    return {"None", "TapTap"};
}

EnumNames NamesOf(LaunchType) {
    return {"Normal", "DungeonTest"};
}

EnumNames NamesOf(AdsType) {
    return {"None", "TapAd", "CSJ"};
}

EnumNames NamesOf(DataDottingType) {
    return {"None", "UMENG"};
}

EnumNames NamesOf(AnomalyType) {
    return {"None", "Bugly"};
}

EnumNames NamesOf(HotType) {
    return {"Debug", "Relase"};
}

// Deployment runs this twice: on a temporary to check a file, then on the real settings.
void BuildSettings::DescribeSettings(Fields& fields) {
    fields("languageType", languageType);
    fields("ChannelType", ChannelType);
    fields("LaunchType", LaunchType);
    fields("TestDunId", TestDunId);
    fields("AdsType", AdsType);
    fields("DataDottingType", DataDottingType);
    fields("AnomalyType", AnomalyType);
    fields("channelName", channelName);
}

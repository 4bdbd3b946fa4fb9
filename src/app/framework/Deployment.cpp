/*
 * Reads a settings file into a Deployment and holds the one in force for the process. Parse checks
 * the whole file at once but fills the deployment's own values alone. It keeps the document, so
 * that Override can later lay the same file over a BuildSettings object.
 */
#include "app/framework/Deployment.h"

#include "app/framework/SingleTon.h"

using namespace engine;

namespace {

struct CurrentDeployment : SingleTon<CurrentDeployment> {
    Deployment value;
};

}  // namespace

Deployment& Deployment::Current() {
    return CurrentDeployment::Instance().value;
}

Deployment Deployment::Parse(const std::string& file, std::string_view text) {
    Deployment deployment;
    // The document lives in the result, because Override reads it again after Parse has returned.
    const FieldContext context{deployment.document_.emplace(file, text)};
    Fields fields{Field(context)};
    BuildSettings().DescribeSettings(fields);  // checked now, applied once the start scene is there
    deployment.DescribeValues(fields);
    // Must follow both describe calls: a member that neither has asked for by now counts as
    // unknown.
    fields.RefuseUnknown();
    return deployment;
}

void Deployment::DescribeValues(Fields& fields) {
    fields("PatchServer", PatchServer);
    fields("hotType", hotType);
    fields("PrivacyURl", PrivacyURl);
    fields("TAPADN_MEDEL_ID", TAPADN_MEDEL_ID);
    fields("TAPADN_MEDEL_NAME", TAPADN_MEDEL_NAME);
    fields("TAPADN_MEDEL_KEY", TAPADN_MEDEL_KEY);
    fields("TAPADN_REWARD_ID_ENERGY", TAPADN_REWARD_ID_ENERGY);
    // The revive id falls back to the energy id just read, so this must stand between the two
    // reads. A file that sets just the energy id to 7 gets 7 for both.
    TAPADN_REWARD_ID_REVIVE = TAPADN_REWARD_ID_ENERGY;
    fields("TAPADN_REWARD_ID_REVIVE", TAPADN_REWARD_ID_REVIVE);
    fields("TapAdRewardName", TapAdRewardName);
    fields("TapAdLogTag", TapAdLogTag);
    fields("TapAdEventTag", TapAdEventTag);
    fields("AppId", AppId);
    fields("AdsRewardId", AdsRewardId);
    fields("AdsAutoId", AdsAutoId);
    fields("PangleLocalConfig", PangleLocalConfig);
    fields("PangleChannel", PangleChannel);
    fields("PangleSubChannel", PangleSubChannel);
    fields("PangleUserId", PangleUserId);
    fields("PangleUserValueGroup", PangleUserValueGroup);
    fields("PangleLogTag", PangleLogTag);
    fields("clientId", clientId);
    fields("UMENG_APPKEY_ID", UMENG_APPKEY_ID);
    fields("UMENG_CHANNEL_ID", UMENG_CHANNEL_ID);
    fields("Bugly_APPKEY_ID", Bugly_APPKEY_ID);
}

void Deployment::Override(BuildSettings& settings) const {
    if (document_) {
        const FieldContext context{*document_};
        Fields fields{Field(context)};
        // No RefuseUnknown follows here, since the document may also hold the deployment's own
        // members, which this call does not ask for.
        settings.DescribeSettings(fields);
    }
    // Comes last to replace a language that the file has just set.
    if (language) settings.languageType = *language;
}

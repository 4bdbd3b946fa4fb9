/*
 * Turns Pangle records into text and writes it to the log behind the deployment's tag. The two
 * record methods list their fields as label and value pairs, which LogReport joins into one
 * message for LogTagged. LogAdEvent writes to the log directly, because its tag is followed by a
 * comma.
 */
#include "services/ads/pangle/LogUtils.h"

#include "app/framework/Deployment.h"

using namespace engine;

namespace {

// Puts the pairs on one line, each followed by a space: a=1 and b=2 give "a: 1 b: 2 ". No
// attributes give an empty string.
std::string ListOf(const AdAttributes& attributes) {
    std::string list;
    for (const auto& [key, value] : attributes) list += fmt::format("{}: {} ", key, value);
    return list;
}

// Builds a single message, so the tag appears once and the lines of a report stay together. The
// title "GetShowEcpm" with an ecpm of 5 gives "GetShowEcpm,", a line break and "ecpm: 5".
void LogReport(std::string_view title, const AdAttributes& lines) {
    std::string text(title);
    for (const auto& [label, value] : lines) text += fmt::format(",\n{}: {}", label, value);
    LogUtils::LogTagged(text);
}

}  // namespace

// The tag is read from the current deployment at each call, so one has to exist before anything is
// logged here.
void LogUtils::LogTagged(std::string_view text, LogLevel level) {
    Log::Write(level, fmt::format("{} {}", Deployment::Current().PangleLogTag, text));
}

void LogUtils::LogMediationAdEcpmInfo(const EcpmRecord& info, std::string_view methodName) {
    // The labels are plain log text and need not match the field names. customData is itself a set
    // of pairs, so ListOf first flattens it into one value.
    LogReport(methodName, {{"sdkName", info.sdkName},
                           {"customSdkNam", info.customSdkName},
                           {"slotId", info.slotId},
                           {"levelTag", info.levelTag},
                           {"ecpm", info.ecpm},
                           {"reqBiddingType", std::to_string(info.reqBiddingType)},
                           {"errorMsg", info.errorMsg},
                           {"requestId", info.requestId},
                           {"ritType", info.ritType},
                           {"segmentId", info.segmentId},
                           {"channel", info.channel},
                           {"subChannel", info.subChannel},
                           {"abTestId", info.abTestId},
                           {"scenarioId", info.scenarioId},
                           {"customData", ListOf(info.customData)}});
}

void LogUtils::LogAdLoadInfo(const AdLoadRecord& item) {
    LogReport("GetAdLoadInfo", {{"mediationRit", item.mediationRit},
                                {"adnName", item.adnName},
                                {"adType", item.adType},
                                {"errCode", std::to_string(item.errCode)},
                                {"errMsg", item.errMsg}});
}

void LogUtils::LogAdEvent(int code, const AdAttributes& map) {
    Log::Info("{}, --==-- OnAdEvent, code: {}, map: {}", Deployment::Current().PangleLogTag, code,
              ListOf(map));
}

/*
 * Formats Pangle events, load results and bid records as log text with the deployment's tag in
 * front.
 */
#pragma once

#include <string_view>

#include "engine/core/Log.h"
#include "services/ads/pangle/PangleVideo.h"

/// Writes the Pangle wrapper's tagged log lines.
class LogUtils {
public:
    static void LogTagged(std::string_view text, engine::LogLevel level = engine::LogLevel::Info);

    // `methodName` is only the heading, which tells apart reports with the same fields.
    static void LogMediationAdEcpmInfo(const EcpmRecord& info, std::string_view methodName);
    static void LogAdLoadInfo(const AdLoadRecord& item);
    static void LogAdEvent(int code, const AdAttributes& map);
};

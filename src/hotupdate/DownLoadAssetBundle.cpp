#include "hotupdate/DownLoadAssetBundle.h"

#include <algorithm>

#include "engine/content/Md5.h"
#include "engine/core/Log.h"
#include "hotupdate/FileTool.h"

using namespace engine;

namespace {

/// Where a body is cut off. The listed size may be rough or absent, so it only ever raises the limit.
size_t ByteLimitOf(const Patch& patch) {
    constexpr double kLeast = 64 << 20, kMost = 512 << 20, kSlack = 2;
    return static_cast<size_t>(std::clamp(kSlack * patch.Size * kKilobyte, kLeast, kMost));
}

}  // namespace

void DownLoadAssetBundle::Download(Action callback) {
    if (!patch.HasPlainName() || patch.Name != m_FileName) {
        return Log::Error("Download Error\"{}\" cannot be the file name of {}", patch.Name, m_Url);
    }
    callback_ = std::move(callback);
    m_WebRequest.emplace(m_Url, HttpLimits{.maxBytes = ByteLimitOf(patch)});
    m_StartDownLoad = true;
}

bool DownLoadAssetBundle::Poll() {
    if (!m_StartDownLoad) return true;
    m_StartDownLoad = !m_WebRequest->Poll();
    m_CurLength = std::ssize(m_WebRequest->Body());
    if (m_StartDownLoad) return false;
    saved_ = Save();
    if (saved_ && callback_) callback_();
    return true;
}

bool DownLoadAssetBundle::Save() const {
    if (!m_WebRequest->Error().empty()) {
        Log::Error("Download Error{}", m_WebRequest->Error());
        return false;
    }
    const std::string& body = m_WebRequest->Body();
    return Md5(body) == patch.Md5 && FileTool::CreateFile(m_SaveFilePath, body);
}

void DownLoadAssetBundle::Destory() {
    m_WebRequest.reset();
    m_CurLength = 0;
    m_StartDownLoad = false;
}

/*
 * Downloads one patch into a partial file and moves it into place once it proves right. Download
 * opens the file and starts the request, whose bytes pass through Take to the disk and the digest.
 * The owner calls Poll until it returns true, then asks IsSaved how it went.
 */
#include "hotupdate/DownLoadAssetBundle.h"

#include <fmt/core.h>

#include <limits>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"

using namespace engine;

void DownLoadAssetBundle::Download(Action callback) {
    // Returns before the request is marked as running, so the next Poll reports the end at once
    // and the callback never runs.
    if (!patch.HasPlainName() || patch.Name != m_FileName) {
        return Log::Error("Download Error\"{}\" cannot be the file name of {}", patch.Name, m_Url);
    }
    try {
        body_.emplace(m_SaveFilePath, partialPath_);
    } catch (const std::system_error& error) {
        return Log::Error("Download Error{}", error.what());
    }
    callback_ = std::move(callback);
    // Take cuts the body off at the patch's size, with an error that names the file.
    const HttpLimits limits{.maxBytes = std::numeric_limits<size_t>::max()};
    m_WebRequest.emplace(m_Url, limits, [this](std::string_view bytes) { Take(bytes); });
    m_StartDownLoad = true;
}

void DownLoadAssetBundle::Take(std::string_view bytes) {
    // Counted before it is written, so the piece that passes the limit does not reach the disk.
    body_->size += bytes.size();
    if (body_->size > patch.MostBytes()) {
        throw std::runtime_error(
            fmt::format("{} from {} passes {} bytes, the most that its Size of {} KB allows", patch.Name,
                        m_Url, patch.MostBytes(), patch.Size));
    }
    body_->file.Write(bytes);
    body_->digest.Add(bytes);
}

bool DownLoadAssetBundle::Poll() {
    if (!m_StartDownLoad) return true;
    m_StartDownLoad = !m_WebRequest->Poll();
    m_CurLength = static_cast<int64_t>(m_WebRequest->Received());
    if (m_StartDownLoad) return false;
    saved_ = Save();
    body_.reset();  // which removes a body that was not saved
    if (saved_ && callback_) callback_();
    return true;
}

// Commits only after the request ended without an error and the digest matched. A digest that
// differs is not logged and shows only in the result.
bool DownLoadAssetBundle::Save() {
    if (!m_WebRequest->Error().empty()) {
        Log::Error("Download Error{}", m_WebRequest->Error());
        return false;
    }
    if (body_->digest.Text() != patch.Md5) return false;
    try {
        body_->file.Commit();
        return true;
    } catch (const std::system_error& error) {
        Log::Error("Download Error{}", error.what());
        return false;
    }
}

void DownLoadAssetBundle::Destory() {
    // The request goes first because it writes into the body.
    m_WebRequest.reset();
    body_.reset();
    m_CurLength = 0;
    m_StartDownLoad = false;
}

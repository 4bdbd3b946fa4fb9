#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <string>

#include "engine/core/Files.h"
#include "engine/net/Url.h"
#include "engine/scene/Timer.h"

/// The download of one file into a folder, under the name that ends its address.
class DownLoadItem {
public:
    DownLoadItem(std::string url, std::string path) : m_Url(std::move(url)), m_SavePath(std::move(path)) {}
    virtual ~DownLoadItem() = default;

    /// Begins; `callback` runs once the file has been saved.
    virtual void Download(engine::Action callback = {}) = 0;
    /// Goes on without waiting. True once it has ended, well or badly.
    virtual bool Poll() = 0;
    /// From 0 to 1.
    virtual float GetProcess() const = 0;
    /// The bytes received so far.
    virtual int64_t GetCurLength() const = 0;
    virtual int64_t GetLength() const = 0;
    /// Drops the request.
    virtual void Destory() = 0;

    const std::string m_Url, m_SavePath;
    const std::string m_FileNameWithoutExt = engine::Path(engine::Url(m_Url).fileName).stem();
    const std::string m_FileExt = engine::Path(engine::Url(m_Url).fileName).extension();
    const std::string m_FileName = fmt::format("{0}{1}", m_FileNameWithoutExt, m_FileExt);
    const std::string m_SaveFilePath = fmt::format("{0}/{1}{2}", m_SavePath, m_FileNameWithoutExt, m_FileExt);

protected:
    int64_t m_FileLength = 0, m_CurLength = 0;
    bool m_StartDownLoad = false;  // while the request runs
};

#pragma once

#include <optional>

#include "engine/content/Md5.h"
#include "engine/core/Files.h"
#include "engine/net/HttpRequest.h"
#include "hotupdate/DownLoadItem.h"
#include "hotupdate/ServerInfo.h"

/// Fetches a patch's file over HTTP. The file takes its place only once its digest has matched.
class DownLoadAssetBundle : public DownLoadItem {
public:
    /// The body goes to a file of the same name in `partialFolder`, where no manifest can name it.
    DownLoadAssetBundle(Patch source, std::string path, const std::string& partialFolder)
        : DownLoadItem(source.Url, std::move(path)),
          patch(std::move(source)),
          partialPath_(partialFolder + "/" + m_FileName) {}

    /// A patch whose name is unsafe, or is not the one in its address, fails without a request.
    void Download(engine::Action callback = {}) override;
    bool Poll() override;
    float GetProcess() const override { return m_WebRequest ? m_WebRequest->Progress() : 0; }
    int64_t GetCurLength() const override { return m_CurLength; }
    int64_t GetLength() const override { return m_FileLength; }
    void Destory() override;

    bool IsSaved() const { return saved_; }

    const Patch patch;

private:
    /// What has arrived, on disk, and its digest.
    struct Body {
        Body(const std::string& path, const std::string& partialPath) : file(path, partialPath) {}

        engine::FileWriter file;
        engine::Md5Stream digest;
        size_t size = 0;
    };

    /// Throws at a body that passes the patch's size, or cannot be written.
    void Take(std::string_view bytes);

    bool Save();

    const std::string partialPath_;
    std::optional<Body> body_;
    std::optional<engine::HttpRequest> m_WebRequest;  // after the body, which it writes to
    engine::Action callback_;
    bool saved_ = false;
};

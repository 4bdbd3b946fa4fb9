#pragma once

#include <optional>

#include "engine/net/HttpRequest.h"
#include "hotupdate/DownLoadItem.h"
#include "hotupdate/ServerInfo.h"

/// Fetches a patch's file over HTTP. The file takes its place only once its digest has matched.
class DownLoadAssetBundle : public DownLoadItem {
public:
    DownLoadAssetBundle(Patch source, std::string path)
        : DownLoadItem(source.Url, std::move(path)), patch(std::move(source)) {}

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
    bool Save() const;

    std::optional<engine::HttpRequest> m_WebRequest;
    engine::Action callback_;
    bool saved_ = false;
};

#include "engine/core/Log.h"
#include "hotupdate/FileTool.h"
#include "hotupdate/HotPatchManager.h"

using namespace engine;

void HotPatchManager::StartDownLoadAB(Action callBack, std::optional<std::vector<Patch>> allPatch) {
    m_AlreadyDownList.clear();
    m_CurDownload = nullptr;
    StartDownload = true;
    downloads_.clear();
    FileTool::CreateFolder(m_DownLoadPath);
    FileTool::CreateEmptyFolder(partialPath_);  // of what a killed game left
    for (const Patch& patch : allPatch ? *allPatch : m_DownLoadList) {
        downloads_.emplace_back(patch, m_DownLoadPath, partialPath_);
    }
    RunRoutine([this] { return PollDownloads(); }, [this, callBack] { VerifyMD5(callBack); });
}

bool HotPatchManager::PollDownloads() {
    if (m_CurDownload) {
        if (!m_CurDownload->Poll()) return false;
        m_AlreadyDownList.push_back(m_CurDownload->patch);
        m_CurDownload->Destory();
        m_CurDownload = nullptr;
    }
    if (m_AlreadyDownList.size() == downloads_.size()) return true;
    m_CurDownload = &downloads_[m_AlreadyDownList.size()];
    m_CurDownload->Download();
    return false;
}

void HotPatchManager::VerifyMD5(const Action& callBack) {
    std::vector<Patch> failed;
    for (const DownLoadAssetBundle& download : downloads_) {
        if (download.IsSaved() || !m_DownLoadMD5Dic.contains(download.patch.Name)) continue;
        Log::Info(download.m_SaveFilePath);
        failed.push_back(download.patch);
    }
    if (!failed.empty() && m_TryDownCount >= DOWNLOADCOUNT) return GiveUp(failed);

    m_DownLoadMD5Dic.clear();
    if (!failed.empty()) {
        ++m_TryDownCount;
        for (const Patch& patch : failed) m_DownLoadMD5Dic.emplace(patch.Name, patch.Md5);
        return StartDownLoadAB(callBack, std::move(failed));
    }
    StartDownload = false;
    if (callBack) callBack();
    LoadOver.Send();
}

void HotPatchManager::GiveUp(const std::vector<Patch>& failed) {
    StartDownload = false;
    std::string names;
    for (const Patch& patch : failed) names += patch.Name + ";";
    Log::Error("资源重复下载4次MD5校验都失败，请检查资源{}", names);
    ItemError.Send(names);
}

float HotPatchManager::GetLoadSize() const {
    float size = m_CurDownload ? m_CurDownload->GetProcess() * m_CurDownload->patch.Size : 0;
    for (const Patch& patch : m_AlreadyDownList) size += patch.Size;
    return size;
}

float HotPatchManager::GetProgress() const {
    return Fraction(GetLoadSize(), LoadSumSize);
}

#include "app/framework/Deployment.h"
#include "hotupdate/BinarySerializeOpt.h"
#include "hotupdate/HotPatchManager.h"
#include "hotupdate/MD5Manager.h"

using namespace engine;

namespace {

const VersionInfo* EntryOf(const std::optional<ServerInfo>& info, const std::optional<std::string>& version) {
    return info && version ? info->Find(*version) : nullptr;
}

const Pathces* LatestOf(const VersionInfo* entry) {
    return entry && !entry->Pathces.empty() ? &entry->Pathces.back() : nullptr;
}

}  // namespace

void HotPatchManager::CheckVersion(std::function<void(bool)> hotCallBack) {
    m_TryDownCount = 0;
    m_HotFixDic.clear();
    ReadVersion();
    ReadXml([this, hotCallBack] {
        if (!m_ServerInfo) return ServerInfoError.Send();
        EvaluateManifest();
        if (hotCallBack) hotCallBack(!m_DownLoadList.empty());
    });
}

void HotPatchManager::ReadXml(Action callBack) {
    std::string server = Deployment::Current().PatchServer;
    if (!server.ends_with('/')) server += '/';
    manifestRequest_.emplace(server + ServerInfo::FolderOf(hotType) + "/" + ServerInfo::kFileName);
    RunRoutine([this] { return manifestRequest_->Poll(); },
               [this, callBack] {
                   TakeManifest(*manifestRequest_);
                   manifestRequest_.reset();
                   callBack();
               });
}

void HotPatchManager::TakeManifest(const HttpRequest& request) {
    if (!request.Error().empty()) return Log::Info("Download Error{}", request.Error());
    if (!FileTool::CreateFile(m_ServerXmlPath, request.Body())) return Log::Error("热更配置读取错误！");
    m_ServerInfo = BinarySerializeOpt::XmlDeserialize<ServerInfo>(m_ServerXmlPath);
}

void HotPatchManager::EvaluateManifest() {
    if (const VersionInfo* entry = EntryOf(m_ServerInfo, m_CurVersion)) m_GameVersion = *entry;
    if (const Pathces* latest = m_GameVersion ? LatestOf(&*m_GameVersion) : nullptr) {
        for (const Patch& patch : latest->Files) m_HotFixDic.emplace(patch.Name, patch);
    }
    const bool changed = CheckLocalAndServerPatch();
    ComputeDownload();
    if (changed && FileTool::Exists(m_ServerXmlPath)) FileTool::MoveFile(m_ServerXmlPath, m_LocalXmlPath);

    LoadFileCount = static_cast<int>(m_DownLoadList.size());
    LoadSumSize = 0;
    for (const Patch& patch : m_DownLoadList) LoadSumSize += patch.Size;
}

bool HotPatchManager::CheckLocalAndServerPatch() {
    if (!FileTool::Exists(m_LocalXmlPath)) return true;
    m_LocalInfo = BinarySerializeOpt::XmlDeserialize<ServerInfo>(m_LocalXmlPath);
    const Pathces* local = LatestOf(EntryOf(m_LocalInfo, m_CurVersion));
    const Pathces* server = LatestOf(EntryOf(m_ServerInfo, m_CurVersion));
    return local && server && local->Version != server->Version;
}

void HotPatchManager::ComputeDownload() {
    m_DownLoadList.clear();
    m_DownLoadDic.clear();
    m_DownLoadMD5Dic.clear();
    if (!m_GameVersion || m_GameVersion->Pathces.empty()) return;
    m_CurrentPatches = m_GameVersion->Pathces.back();
    for (const Patch& patch : m_CurrentPatches->Files) {
        if (!patch.IsForThisPlatform()) continue;
        if (patch.HasPlainName() && MD5Manager::Instance().Matches(DownloadPathOf(patch.Name), patch.Md5)) {
            continue;
        }
        if (!m_DownLoadDic.emplace(patch.Name, patch).second) continue;
        m_DownLoadList.push_back(patch);
        m_DownLoadMD5Dic.emplace(patch.Name, patch.Md5);
    }
}

std::string HotPatchManager::ComputeABPath(const std::string& name) const {
    if (!m_HotFixDic.contains(name)) return {};
    Log::Info(DownloadPathOf(name));
    return DownloadPathOf(name);
}

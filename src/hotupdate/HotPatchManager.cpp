#include "hotupdate/HotPatchManager.h"

#include "assets/ResBridge.h"
#include "assets/config/AssetBundleSettings.h"
#include "assets/settings/ResServices.h"
#include "assets/settings/ZipFileHelper.h"
#include "engine/content/AssetLibrary.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"
#include "hotupdate/FileTool.h"
#include "hotupdate/MD5Manager.h"

using namespace engine;

namespace {

std::string PersistentPath(const char* name) {
    return ResBridge::Setting->PersistentDataPath() + name;
}

Ref<TextAsset> BuiltInText(std::string_view name) {
    return std::static_pointer_cast<const TextAsset>(ResBridge::Library->FindBuiltIn(TextAsset::kKind, name));
}

}  // namespace

HotPatchManager::HotPatchManager()
    : m_UnPackPath(PersistentPath("Origin")),
      m_DownLoadPath(PersistentPath(AssetBundleSettings::kDownloadFolder)),
      m_ServerXmlPath(PersistentPath(ServerInfo::kFileName)),
      m_LocalXmlPath(PersistentPath("LocalInfo.xml")),
      partialPath_(PersistentPath("Partial")) {}

void HotPatchManager::Init(Owner routineHost) {
    routineHost_ = routineHost;
    ReadMD5();
}

void HotPatchManager::RunRoutine(std::function<bool()> step, Action then) {
    routine_.Cancel();
    routine_ = Timer::EachFrame(routineHost_, [this, step, then] {
        if (!step()) return;
        routine_.Cancel();
        then();
    });
}

void HotPatchManager::ReadMD5() {
    m_PackedMd5.clear();
    const auto list = BuiltInText("ABMD5");
    if (!list) return Log::Error("未读取到本地MD5");
    try {
        m_PackedMd5 = ABMD5::ParseList(list->text);
    } catch (const ContentError& error) {
        Log::Error(error.what());
    }
}

void HotPatchManager::ReadVersion() {
    const auto version = BuiltInText("Version");
    if (!version) return Log::Error("未读到本地版本！");
    ParseVersionText(version->text, m_CurVersion, m_CurPackName);
}

bool HotPatchManager::ComputeUnPackFile() {
    FileTool::CreateFolder(m_UnPackPath);
    m_UnPackedList.clear();
    for (const ABMD5& bundle : m_PackedMd5) {
        if (MD5Manager::Instance().Matches(m_UnPackPath + "/" + bundle.ABName, bundle.MD5)) continue;
        m_UnPackedList.push_back(bundle);
        UnPackSumSize += bundle.ABSize;
    }
    return !m_UnPackedList.empty();
}

void HotPatchManager::StartUnackFile(Action callBack) {
    StartUnPack = true;
    const auto copyNext = [this] {
        if (m_UnPackedList.empty()) return true;
        UnPack(m_UnPackedList.front());
        m_UnPackedList.pop_front();
        return false;
    };
    RunRoutine(copyNext, [this, callBack] {
        if (callBack) callBack();
        StartUnPack = false;
    });
}

void HotPatchManager::UnPack(const ABMD5& bundle) {
    IResSettings& settings = *ResBridge::Setting;
    const std::string source =
        settings.StreamingAssetsPath() + "AssetBundles/" + settings.GetPlatformName() + "/" + bundle.ABName;
    if (const auto bytes = ResServices::Get<IZipFileHelper>().OpenReadStream(source)) {
        FileTool::CreateFile(m_UnPackPath + "/" + bundle.ABName, *bytes);
    } else {
        Log::Info("UnPack ErrorCannot read {}", source);
    }
    AlreadyUnPackSize += bundle.ABSize;
}

float HotPatchManager::GetUnpackProgress() const {
    return Fraction(AlreadyUnPackSize, UnPackSumSize);
}

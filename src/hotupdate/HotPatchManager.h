#pragma once

#include <deque>
#include <map>
#include <optional>

#include "engine/scene/Signal.h"
#include "hotupdate/DownLoadAssetBundle.h"
#include "hotupdate/PackagedTexts.h"
#include "hotupdate/Singleton.h"

/// Copies the packaged bundles, asks the patch server what is new, and downloads it file by file.
class HotPatchManager : public Singleton<HotPatchManager> {
public:
    /// How often a file is fetched again after its first failure.
    static constexpr int DOWNLOADCOUNT = 4;

    HotPatchManager();

    /// Reads the packaged list. Routines and their callbacks end with `routineHost`.
    void Init(engine::Owner routineHost);
    void ReadMD5();
    void ReadVersion();

    /// Whether any packaged bundle lacks a sound copy.
    bool ComputeUnPackFile();
    /// Copies those bundles, one to a frame.
    void StartUnackFile(engine::Action callBack);
    float GetUnpackProgress() const;

    /// Answers whether there is something to download, or raises ServerInfoError instead.
    void CheckVersion(std::function<void(bool)> hotCallBack);
    /// Where the latest patch set's file of that name is kept; empty when it has none.
    std::string ComputeABPath(const std::string& name) const;
    const std::optional<std::string>& CurVersion() const { return m_CurVersion; }
    const std::optional<Pathces>& CurrentPatches() const { return m_CurrentPatches; }

    /// Downloads `allPatch`, or all that the last check found. Ends in `callBack` or in ItemError.
    void StartDownLoadAB(engine::Action callBack, std::optional<std::vector<Patch>> allPatch = {});
    /// The kilobytes of this run so far.
    float GetLoadSize() const;
    float GetProgress() const;

    /// Whether it is waiting for the server, which takes time on the wall clock however fast frames run.
    bool IsRequestInFlight() const { return manifestRequest_ || m_CurDownload; }

    engine::Signal<> ServerInfoError;
    /// The names of the files that keep failing, each followed by ";".
    engine::Signal<const std::string&> ItemError;
    engine::Signal<> LoadOver;

    HotType hotType = HotType::Relase;
    bool StartUnPack = false, StartDownload = false;  // while the routine runs
    int LoadFileCount = 0;
    float LoadSumSize = 0, UnPackSumSize = 0, AlreadyUnPackSize = 0;  // kilobytes

private:
    /// Calls `step` once a frame until it answers true, and then `then`. One routine runs at a time.
    void RunRoutine(std::function<bool()> step, engine::Action then);
    static float Fraction(float part, float whole) { return whole > 0 ? part / whole : 0; }

    void UnPack(const ABMD5& bundle);

    void ReadXml(engine::Action callBack);
    void TakeManifest(const engine::HttpRequest& request);
    void EvaluateManifest();
    bool CheckLocalAndServerPatch();
    void ComputeDownload();
    std::string DownloadPathOf(const std::string& name) const { return m_DownLoadPath + "/" + name; }

    /// Goes on with the run's first download that has not ended. True when there is none.
    bool PollDownloads();
    void VerifyMD5(const engine::Action& callBack);
    void GiveUp(const std::vector<Patch>& failed);

    engine::Owner routineHost_;
    engine::Timer routine_;
    const std::string m_UnPackPath, m_DownLoadPath, m_ServerXmlPath, m_LocalXmlPath;
    const std::string partialPath_;  // of the files that are arriving
    std::optional<std::string> m_CurVersion, m_CurPackName;

    std::vector<ABMD5> m_PackedMd5;
    std::deque<ABMD5> m_UnPackedList;  // still to copy

    std::optional<engine::HttpRequest> manifestRequest_;
    std::optional<ServerInfo> m_ServerInfo, m_LocalInfo;
    std::optional<VersionInfo> m_GameVersion;  // the server's entry for the installed version
    std::optional<Pathces> m_CurrentPatches;
    std::map<std::string, Patch> m_HotFixDic;  // the latest patch set

    std::vector<Patch> m_DownLoadList;
    std::map<std::string, Patch> m_DownLoadDic;
    std::map<std::string, std::string> m_DownLoadMD5Dic;  // of the files that have yet to verify
    std::deque<DownLoadAssetBundle> downloads_;           // of this run
    std::vector<Patch> m_AlreadyDownList;                 // those of them that have ended
    DownLoadAssetBundle* m_CurDownload = nullptr;
    int m_TryDownCount = 0;
};

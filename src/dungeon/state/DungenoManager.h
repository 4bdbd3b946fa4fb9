#pragma once

#include <map>
#include <memory>
#include <vector>

#include "app/framework/ManagerSingleton.h"
#include "data/save/Sections.h"

class Dunegno;

/// The player's progress through the layers, and the owner of the level that is being played.
class DungenoManager : public ManagerSingleton<DungenoManager> {
public:
    std::shared_ptr<::DungenoInfo> DungenoInfo;
    /// Each layer's LevelIds, highest first.
    std::map<int, std::vector<int>> DungenoCfgDic;

    /// The layer to play, from 1; the last one stays once it is won.
    int CurLevel() const;
    /// The running level; none outside a run.
    engine::Handle<::Dunegno> Dunegno() const;
    void SetDunegno(std::shared_ptr<::Dunegno> dungeno) { _dungeno = std::move(dungeno); }

    /// Picks a sub-level of the current layer and creates it. For a layer that the table lacks it
    /// logs an error and creates nothing.
    void StartDungeno(const std::vector<int>& StartItemIDs);
    void CreateDungeno(int subLevelId, const std::vector<int>& StartItemIDs = {});
    /// Starts the run again for one energy, or prompts that there is none.
    void RestartDungeno();
    void DisposeDunegno();

    /// Record the running level's result, until the last layer is won.
    void LevelWin();
    void LevelLose();

    void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}

    void LoadLocalSetting();
    void LoadConfig();
    void SaveLocalSetting();

    void OnSingletonInit() override;

private:
    friend ManagerSingleton;
    DungenoManager() = default;

    bool IsCleared() const;

    std::shared_ptr<::Dunegno> _dungeno;
};

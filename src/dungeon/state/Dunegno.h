#pragma once

#include <vector>

#include "engine/scene/Timer.h"

/// The state of one run: its level, its task, what it has gained and whether it has ended.
class Dunegno : public engine::Tracked {
public:
    /// The run that the loaded dungeon scene was built for. Scene objects use this one: after a quit or
    /// a restart their scene lives out its frame, and then it is none, though a new run may exist.
    static inline engine::Handle<Dunegno> OfScene;

    /// Takes up a level and queues the start props, given by Item id. Throws for an unknown level.
    void Init(int _dungenoId, const std::vector<int>& startItems = {});
    /// Drops the run's inventory, timers and handlers; every handle to the run reads as none.
    void Dispose();

    // What is picked up reaches the wallet at once.
    void AddGlod(int num);
    void AddDiamond(int num);
    /// Only the task's kind of flower counts. Each one from the goal on throws the task award.
    void AddFlower(int flowerid, int num);
    /// Throws a shower of gems and coins around the avatar.
    void GetTaskAward();
    /// Throws the task award when the task is complete.
    void CheckWin();

    // Each records the result, slows the game for a moment and opens its panel, unless the run has ended.
    void Win();
    void Lose();
    /// Takes a lost run up again, with an energy burst.
    void Revive();

    void Pause();
    void Resume();
    bool IsPause() const { return pause; }

    bool DungenoEnd() const { return dungenoEnd; }
    /// Announces a change to true.
    void SetDungenoEnd(bool value);

    /// The avatar has landed.
    void OnDungenStartTimer();

    int FlowerNum = 0;
    int Diamond = 0;
    int Glod = 0;
    int DungenoId = -1;    // the LevelId
    int NeedFlowerID = 0;  // an Item id
    int NeedFlowerNum = 0;
    float LevelTime = 0;  // seconds
    bool StartTime = false;
    float RemainTime = 0;  // seconds of game time; runs down from the landing and ends nothing
    int ReviceNum = 0;

private:
    void End(engine::Action openPanel);
    void CountDown();

    bool pause = false;
    bool dungenoEnd = false;
};

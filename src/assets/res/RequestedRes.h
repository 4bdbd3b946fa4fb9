#pragma once

#include "assets/res/Res.h"

/// A resource that is read in one step: at once, or as a request that the next frame answers.
class RequestedRes : public Res {
public:
    bool LoadSync() override;
    void LoadAsync() override;
    void DoLoadAsync(engine::Action finishCallback) override;
    void OnRecycled() override;

    /// Answers an open request now, for a client that cannot wait for it.
    void FinishRequest();

protected:
    /// Whether there is anything to read from. It logs why not.
    virtual bool CanLoad() { return true; }
    /// None when it is missing; throws when it is broken.
    virtual engine::Ref<engine::Asset> Read() = 0;
    virtual std::string DescribeFailure(bool wasRequested) const = 0;

private:
    bool Load(bool wasRequested);

    bool requestOpen_ = false;
};

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

class AIData;
namespace engine {
class Clip;
}

/// Knows the live monsters and the clips that they share, and lets each of them act once a second.
class AIManager : public engine::Component {
public:
    using ClipSet = std::map<std::string, engine::Ref<engine::Clip>, std::less<>>;

    static inline engine::Handle<AIManager> Instance;

    /// Loads the clips named by the id and each name, unless that set is there already.
    void AddShareAIAnim(int ShareID, const std::vector<std::string>& animList);
    /// None, after an error in the log, for an unknown set or name.
    engine::Ref<engine::Clip> GetShareAIAnim(int ShareID, std::string_view animName) const;

    /// Stops every monster until a tick finds the avatar alive.
    void DisableAgents();

    /// In the order in which they started. Walk a copy to hurt them: one that dies leaves the list.
    std::vector<engine::Handle<AIData>> AIList;
    std::map<int, ClipSet> ShareAnimDic;

private:
    void Start() override;

    void Tick();
};

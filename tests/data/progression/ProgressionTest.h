#pragma once

#include <deque>
#include <vector>

#include "app/GameTest.h"
#include "app/framework/EventMgr.h"
#include "data/config/ConfigManager.h"
#include "data/progression/UserManager.h"
#include "engine/scene/SceneGraph.h"
#include "engine/ui/Text.h"
#include "ui/common/FlyText.h"

/// A test of the managers that own the save's sections, which hears their events and prompts.
class ProgressionTest : public GameTest {
protected:
    using enum EventEnum;

    static UserManager& User() { return UserManager::Instance(); }

    /// Records the running game's events of these kinds.
    void Listen(const std::vector<EventEnum>& kinds) {
        for (EventEnum kind : kinds)
            EventMgr::AddEvent(kind, {&ears_.emplace_back(kind, heard_), &Ear::Hear});
    }
    /// The events since the last call, in order.
    std::vector<EventEnum> TakeEvents() { return std::exchange(heard_, {}); }

    /// Empty while no prompt shows.
    static std::string Prompt() {
        const auto* prompt = engine::SceneGraph::Current().FindFirst<FlyText>();
        return prompt ? prompt->showText->text : "";
    }

private:
    struct Ear : engine::Tracked {
        Ear(EventEnum kind, std::vector<EventEnum>& heard) : kind(kind), heard(heard) {}
        void Hear() { heard.push_back(kind); }

        EventEnum kind;
        std::vector<EventEnum>& heard;
    };

    std::vector<EventEnum> heard_;
    std::deque<Ear> ears_;
};

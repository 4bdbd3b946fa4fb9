#pragma once

#include <deque>
#include <vector>

#include "autoplay/Surroundings.h"

/// The running level as a player pictures it: where the rock is, what is worth going for, and the way.
class CaveMap {
public:
    /// The middles of the cells along a way, without the one where it starts.
    using Route = std::deque<engine::Vec2>;

    /// The run must be under way.
    CaveMap();

    /// Looks around again and finds the way to what is worth the most for its time and danger.
    Route Plan(const Surroundings& seen);
    /// Whether rock or the map's edge was there at the last look.
    bool IsBlocked(engine::Vec2 point) const;

private:
    struct Cell {
        float digTime = 0;  // seconds; 0 where the floor is clear
        float worth = 0;    // in coins
        float danger = 0;   // how many seconds of detour a second here is worth
        float cost = 0;     // seconds to get here, danger included
        int from = -1;      // the cell before it on that way
    };

    bool Contains(glm::ivec2 place) const;
    glm::ivec2 PlaceOf(engine::Vec2 point) const;
    int IndexOf(glm::ivec2 place) const { return place.y * size_.x + place.x; }
    glm::ivec2 PlaceOf(int index) const { return {index % size_.x, index / size_.x}; }
    /// The nearest cell of the map.
    int IndexAt(engine::Vec2 point) const;
    engine::Vec2 MiddleOf(int index) const;

    void NoteOres();
    void NotePickups();
    void NoteBoss(engine::Vec2 boss);
    void NoteThreat(const Threat& threat);
    /// The more monsters there are, the more room to run is worth, and the less whatever lies in a nook.
    void NoteRoom(float pressure);
    float RoomAround(glm::ivec2 place) const;
    void Explore(engine::Vec2 miner);
    void FindWays(int start, float speed);
    int BestGoal() const;

    glm::ivec2 size_;
    engine::Vec2 origin_;  // the middle of the first cell
    std::vector<Cell> cells_;
    std::vector<bool> known_;  // the cell has been in sight
    int goal_ = -1;
};

/*
 * Lays a grid over the running level and picks where the player should go next. A plan resets the
 * cells, notes ore, pickups, unseen ground, the boss, crowding and threats on them, searches the
 * cheapest ways from the miner's cell and takes the goal with the best worth for its time. The
 * passes depend on their order, as later ones read or overwrite what earlier ones wrote. Of one
 * plan's findings, the next takes over the cells once seen and the last goal.
 */
#include "autoplay/CaveMap.h"

#include <algorithm>
#include <limits>
#include <queue>

#include "app/framework/ItemKinds.h"
#include "data/config/ConfigManager.h"
#include "data/config/FixedIds.h"
#include "data/config/Tables.h"
#include "dungeon/map/MapCreate.h"
#include "dungeon/map/OreManager.h"
#include "dungeon/player/PlayerMove.h"
#include "dungeon/props/PropBase.h"
#include "dungeon/state/Dunegno.h"
#include "dungeon/state/PropManager.h"

using namespace engine;

namespace {

constexpr float kCell = MapCreate::kCellSize;
const Vec2 kHalfView{8, 13};  // units

// What things are worth, in coins.
constexpr float kFlowerWorth = 30;
constexpr float kPropWorth = 16;
constexpr float kDiamondWorth = 2.5f;
constexpr float kSmallEnergyWorth = 4;
constexpr float kBigEnergyWorth = 25;
constexpr float kUnknownWorth = 0.8f;
constexpr float kFloorWorth = 0.01f;  // when nothing is left, any safe place will do
constexpr float kBossWorth = 40;      // of a place from which the weapon reaches it

constexpr float kNearestToBoss = 6.5f, kFarthestFromBoss = 9;  // units
constexpr float kThreatMargin = 2.5f;                          // units
constexpr float kBearableCrowd = 3;                            // monsters in sight, at full life
constexpr float kMostPressure = 2;
constexpr float kRoomWorth = 1.5f;
constexpr int kRoomCells = 2;  // to each side
constexpr float kDangerPerHarm = 0.5f;
constexpr float kEffort = 1.5f;   // seconds that any goal takes, however near
constexpr float kLoyalty = 1.3f;  // keeps the player from dithering between two goals

constexpr int kFewestSwings = 2;  // no blow takes an ore through both stages

constexpr glm::ivec2 kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

// A diamond ore of 4 counts as 4 * 2.5 = 10 coins. Kinds other than gold and diamond are worth 0
// and matter only as digging time.
float WorthOf(const OreProperty& ore) {
    if (ore.OreType == kGoldOre) return static_cast<float>(ore.OreGold);
    return ore.OreType == kDiamondOre ? static_cast<float>(ore.OreDiamond) * kDiamondWorth : 0;
}

// The order counts: the last line values whatever lies below its bound as a prop, so an id with a
// worth of its own has to be caught before it.
float WorthOf(int itemId) {
    if (itemId == Dunegno::OfScene->NeedFlowerID) return kFlowerWorth;
    if (itemId == static_cast<int>(CurrencyPropType::Coin)) return 1;
    if (itemId == static_cast<int>(CurrencyPropType::Gem)) return kDiamondWorth;
    if (itemId == static_cast<int>(ExperiencePropType::SmallEnergyBall)) return kSmallEnergyWorth;
    if (itemId == static_cast<int>(ExperiencePropType::BigEnergyBall)) return kBigEnergyWorth;
    return itemId < static_cast<int>(CollectPropType::LycorisRadiata) ? kPropWorth : 0;
}

}  // namespace

CaveMap::CaveMap() {
    const cfg::Level& level = ConfigManager::Tab().LevelConfig[Dunegno::OfScene->DungenoId];
    const Vec2 extent{level.LevelScaleX, level.LevelScaleZ};
    // At least one cell each way, because IndexAt clamps to size_ - 1, which must not fall below
    // 0.
    size_ = glm::max(glm::ivec2(glm::round(extent / kCell)), 1);
    // Half the extent back from the level's centre and half a cell in again. If a cell were 2
    // units wide, an extent of 10 around 0 would put the first middle at -4 and the last at 4.
    origin_ = Vec2(level.LevelPositionX, level.LevelPositionZ) - (extent - kCell) / 2.0f;
    cells_.resize(size_.x * size_.y);
    known_.resize(cells_.size());
}

bool CaveMap::Contains(glm::ivec2 place) const {
    return place.x >= 0 && place.y >= 0 && place.x < size_.x && place.y < size_.y;
}

// Rounds to the nearest middle, so a cell reaches half its width to each side of it. The result
// may lie outside the grid.
glm::ivec2 CaveMap::PlaceOf(Vec2 point) const {
    return glm::round((point - origin_) / kCell);
}

int CaveMap::IndexAt(Vec2 point) const {
    return IndexOf(glm::clamp(PlaceOf(point), glm::ivec2(0), size_ - 1));
}

Vec2 CaveMap::MiddleOf(int index) const {
    return origin_ + Vec2(PlaceOf(index)) * kCell;
}

bool CaveMap::IsBlocked(Vec2 point) const {
    const glm::ivec2 place = PlaceOf(point);
    // Contains has to come first, since IndexOf would turn a place off the map into a wrong or
    // invalid index.
    return !Contains(place) || cells_[IndexOf(place)].digTime > 0;
}

CaveMap::Route CaveMap::Plan(const Surroundings& seen) {
    // An infinite cost means not reached yet. BestGoal divides by the cost, so a cell that stays
    // unreached has no appeal.
    std::ranges::fill(cells_, Cell{.worth = kFloorWorth, .cost = std::numeric_limits<float>::infinity()});
    NoteOres();
    NotePickups();
    Explore(seen.miner);
    if (seen.boss) NoteBoss(*seen.boss);
    // Three monsters at full life give 3 * 1 / 3 - 1 = 0, which changes nothing; six at half life
    // give 6 * 1.5 / 3 - 1 = 2. This pass needs the ores' digging times and scales the worths
    // noted so far, so it follows the passes that set them.
    NoteRoom(static_cast<float>(seen.monsters.size()) * (2 - seen.lifeShare) / kBearableCrowd - 1);
    for (const Threat& threat : seen.threats) NoteThreat(threat);

    const int start = IndexAt(seen.miner);
    // The lower bound of 1 keeps the walking time finite when the miner has no speed.
    FindWays(start, std::max(seen.speed, 1.0f));
    goal_ = BestGoal();
    Route route;
    // Follows the from links back from the goal and pushes each cell to the front, so the route
    // reads from the miner outwards. It is empty when the goal is the miner's own cell.
    for (int index = goal_; index != start; index = cells_[index].from) route.push_front(MiddleOf(index));
    return route;
}

void CaveMap::NoteOres() {
    const PlayerProperty& stats = *PlayerMove::Instance->playerProperty;
    const int strength = std::max(stats.MingingStrength, 1);
    for (const auto& [id, ore] : OreManager::Instance->oreDic) {
        if (!ore.oreGo) continue;
        const OreProperty& property = *ore.oreProperty;
        // Division rounded up: a life of 10 against a strength of 4 takes (10 + 3) / 4 = 3 swings.
        // An ore not yet damaged takes two even if one would cover its life.
        const int swings =
            std::max((property.OreLife + strength - 1) / strength, property.isDamage ? 1 : kFewestSwings);
        Cell& cell = cells_[IndexAt(OnGround(ore.oreGo->Position()))];
        cell.digTime = static_cast<float>(swings) * kSwingWork / stats.MingingSpped;
        cell.worth += WorthOf(property);
    }
}

void CaveMap::NotePickups() {
    const PlayerMove& avatar = *PlayerMove::Instance;
    for (const Handle<PropBase>& pickup : PropManager::Instance().PropList) {
        if (!pickup) continue;
        Cell& cell = cells_[IndexAt(OnGround(pickup->Position()))];
        // A pickup that is ready and already in range needs no trip. One that is not ready counts
        // only while rock fills its cell, which is why the ores must be noted before the pickups.
        const bool isToBeHad =
            pickup->IsCanPickUp() ? !avatar.CheckInRange(pickup->Position()) : cell.digTime > 0;
        if (isToBeHad) cell.worth += WorthOf(pickup->PropType());
    }
}

void CaveMap::Explore(Vec2 miner) {
    for (int index = 0; index < std::ssize(cells_); ++index) {
        const Vec2 away = glm::abs(MiddleOf(index) - miner);
        if (away.x < kHalfView.x && away.y < kHalfView.y) known_[index] = true;
        // Replaces the worth instead of adding to it, so ore and pickups never seen do not draw
        // the player. Hence this runs after both are noted, and before the boss adds its bonus.
        // The digging time stays as it is.
        if (!known_[index]) cells_[index].worth = kUnknownWorth;
    }
}

void CaveMap::NoteBoss(Vec2 boss) {
    for (int index = 0; index < std::ssize(cells_); ++index) {
        const float distance = glm::distance(MiddleOf(index), boss);
        if (distance > kNearestToBoss && distance < kFarthestFromBoss) cells_[index].worth += kBossWorth;
    }
}

void CaveMap::NoteThreat(const Threat& threat) {
    const float range = threat.radius + kThreatMargin;
    const glm::ivec2 low = glm::max(PlaceOf(threat.position - range), 0);
    const glm::ivec2 high = glm::min(PlaceOf(threat.position + range), size_ - 1);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const int index = IndexOf({x, y});
            // Full within the radius, then falling to 0 over the margin. With a radius of 1 and a
            // harm of 4, a cell 2.25 units away has a nearness of 0.5 and gains 4 * 0.5 * 0.5 = 1
            // danger, so a second spent there counts as two.
            const float nearness =
                Clamp01((range - glm::distance(MiddleOf(index), threat.position)) / kThreatMargin);
            cells_[index].danger += nearness * threat.harm * kDangerPerHarm;
        }
    }
}

void CaveMap::NoteRoom(float pressure) {
    if (pressure <= 0) return;
    pressure = std::min(pressure, kMostPressure);
    for (int index = 0; index < std::ssize(cells_); ++index) {
        Cell& cell = cells_[index];
        const float room = cell.digTime > 0 ? 0 : RoomAround(PlaceOf(index));
        const float tightness = 1 + pressure * (1 - room);
        // At a pressure of 1, a worth of 16 inside rock, where room is 0, shrinks to 16 / 8 = 2,
        // while with clear floor all around it grows to 16 + 1.5 = 17.5.
        cell.worth = cell.worth / (tightness * tightness * tightness) + kRoomWorth * pressure * room * room;
    }
}

float CaveMap::RoomAround(glm::ivec2 place) const {
    int clear = 0, all = 0;
    for (int y = place.y - kRoomCells; y <= place.y + kRoomCells; ++y) {
        for (int x = place.x - kRoomCells; x <= place.x + kRoomCells; ++x, ++all) {
            // Places off the map count in the total but not as clear, so the map's edge is as
            // tight as rock.
            clear += Contains({x, y}) && cells_[IndexOf({x, y})].digTime == 0;
        }
    }
    return static_cast<float>(clear) / static_cast<float>(all);
}

// Dijkstra's search over the eight neighbours, with seconds weighted by danger as the cost. Rock
// does not stop it, but costs its digging time.
void CaveMap::FindWays(int start, float speed) {
    using Entry = std::pair<float, int>;  // cost and index
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cells_[start].cost = 0;
    open.emplace(0, start);
    const auto isClear = [this](glm::ivec2 place) { return cells_[IndexOf(place)].digTime == 0; };
    while (!open.empty()) {
        const auto [cost, index] = open.top();
        open.pop();
        // A cell is queued again whenever a cheaper way to it turns up; this drops the older,
        // dearer entries.
        if (cost > cells_[index].cost) continue;
        const glm::ivec2 here = PlaceOf(index);
        for (const glm::ivec2 step : kSteps) {
            const glm::ivec2 there = here + step;
            if (!Contains(there)) continue;
            const bool slants = step.x != 0 && step.y != 0;
            // A slanting step needs clear floor at its end and on both cells beside it, so the way
            // neither cuts a rock's corner nor digs diagonally.
            if (slants && !(isClear(there) && isClear({here.x, there.y}) && isClear({there.x, here.y})))
                continue;
            Cell& next = cells_[IndexOf(there)];
            const float walkTime = glm::length(Vec2(step)) * kCell / speed;
            // Walking is weighted by the danger of the cell ahead, digging by that of the cell
            // where the miner stands meanwhile. A walk of 0.5 s into danger 1 and 2 s of digging
            // from danger 0.5 add 0.5 * 2 + 2 * 1.5 = 4.
            const float total =
                cost + walkTime * (1 + next.danger) + next.digTime * (1 + cells_[index].danger);
            if (total >= next.cost) continue;
            next.cost = total;
            next.from = index;
            open.emplace(total, IndexOf(there));
        }
    }
}

int CaveMap::BestGoal() const {
    const auto appeal = [this](int index) {
        const Cell& cell = cells_[index];
        // A worth of 16 at a cost of 2.5 without danger gives 16 / (2.5 + 1.5) = 4, or 5.2 if it
        // was the last goal. The fixed effort also keeps the division finite at the miner's own
        // cell, where the cost is 0.
        return cell.worth * (index == goal_ ? kLoyalty : 1) / (cell.cost + kEffort * (1 + cell.danger));
    };
    int best = 0;
    for (int index = 1; index < std::ssize(cells_); ++index) {
        if (appeal(index) > appeal(best)) best = index;
    }
    return best;
}

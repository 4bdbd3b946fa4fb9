/*
 * Kills the running game at moments when it has just saved, and checks that the save file can
 * still be read and that the next game goes on from it. AwaitCoins polls the file through GoldIn,
 * so each poll is itself a check: a half-written save throws and fails the test.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "data/save/SaveFormat.h"
#include "support/Process.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

/// Throws when the file is not a whole save.
int GoldIn(const Path& file) {
    const auto record = SaveFormat::Read(file, ReadFile(file));
    if (!record) throw std::runtime_error("the save is blank");
    // A save without user info counts as 0 gold, which AwaitCoins takes for not yet started.
    return record->UserInfo.Get() ? record->UserInfo.Get()->gold : 0;
}

/// Reads the save all the while, as a kill at that moment would leave it.
bool AwaitCoins(const Path& file, int count) {
    const auto deadline = std::chrono::steady_clock::now() + 5min;
    for (int gold = 0; count > 0 && std::chrono::steady_clock::now() < deadline;) {
        std::this_thread::sleep_for(50us);
        if (!exists(file)) continue;
        const int before = std::exchange(gold, GoldIn(file));
        // The first gold seen is no gain, and spending does not count. With count 2, readings of
        // 10, 12, 9 and 15 end the wait at 15, since only 12 and 15 are rises.
        if (before > 0 && gold > before) --count;
    }
    return count == 0;
}

TEST(KillTest, AGameThatIsKilledWhileItSavesLeavesASaveThatTheNextOneLoads) {
    const TempFolder data;
    // The rounds share one folder, so the second and third games start from the save that a killed
    // one left.
    for (int coins : {1, 2, 4}) {
        Process game({BuiltPath("autoplay"), "--data-dir", data.Get(), "--seed", "1", "--runs", "9"});
        ASSERT_TRUE(AwaitCoins(data / "LocalSetting", coins)) << game.Errors();
        game.Signal(SIGKILL);
        EXPECT_EQ(game.Wait(), 128 + SIGKILL);
        EXPECT_GT(GoldIn(data / "LocalSetting"), 0);
        EXPECT_FALSE(exists(data / "LocalSetting.damaged"));
    }
}

}  // namespace

#include "fuzz/FuzzTarget.h"

#include <gmock/gmock.h>

#include "support/Paths.h"

namespace {

class FuzzTargetTest : public testing::Test {
protected:
    std::unique_ptr<FuzzTarget> Make(const std::string& name) const {
        return MakeFuzzTarget(name, BuiltPath("base.apk"), folder.Get());
    }

    TempFolder folder;
};

// A target that refused its seeds would fuzz nothing but the first check.
TEST_F(FuzzTargetTest, EachAcceptsItsFirstSeedAndRefusesNonsense) {
    for (const char* name : {"config", "bundle", "tables", "manifest", "save", "template", "scene", "clip",
                             "model", "sprite", "audio", "prop"}) {
        SCOPED_TRACE(name);
        const auto target = Make(name);
        EXPECT_TRUE(target->Run(target->Seeds().at(0)));
        EXPECT_FALSE(target->Run("nonsense"));
    }
}

}  // namespace

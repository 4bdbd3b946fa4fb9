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

// Each of these once crashed, hung or took gigabytes.
TEST_F(FuzzTargetTest, InputsThatDidHarmNoLongerDo) {
    const std::string svg = R"(<svg width="64" height="64" viewBox="0 0 64 64">)";
    const struct {
        const char* target;
        std::string bytes;
        bool accepted;
    } cases[] = {
        {"template", R"({"position": 999999999, "Variation": {}})", true},
        {"template", R"({"Text": {"text": "0", "size": 2, "outline": -1, "shadow": 6}})", true},
        {"sprite", "<!--" + svg + R"(--><svg width="1" height="1e6"><rect width="1" height="1"/></svg>)",
         false},
        {"sprite", R"(<svg width="1px" height="4096in"><rect width="1" height="1"/></svg>)", false},
        {"sprite", svg + R"(<path d="M0 0L1e9 0" stroke="#fff" stroke-dasharray="0.001"/></svg>)", false},
    };
    for (const auto& [target, bytes, accepted] : cases)
        EXPECT_EQ(Make(target)->Run(bytes), accepted) << bytes;
}

}  // namespace

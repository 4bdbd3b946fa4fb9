/*
 * Checks that bundles and packages return what was stored and refuse damaged bytes. SmallBundle
 * encodes two assets, and Flipped changes one byte of a copy, so tests can break a valid file at
 * every position. A bundle ends in an MD5 text of its content, which lets damage be tried both
 * with a wrong and with a recomputed checksum.
 */
#include "engine/content/AssetBundle.h"

#include "engine/content/Md5.h"
#include "engine/content/Package.h"
#include "engine/content/TextAsset.h"
#include "support/Paths.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace testing;

namespace {

using AssetBundleTest = WorldTest;

std::string SmallBundle() {
    // The two share a name, which is allowed because their kinds differ.
    return AssetBundle::Encode(
        {{"text", "Door", "creak"}, {"template", "Door", R"({"/Knob": {"scale": 2}})"}});
}

std::string Flipped(std::string bytes, size_t at, int bits) {
    bytes[at] = static_cast<char>(bytes[at] ^ bits);
    return bytes;
}

TEST_F(AssetBundleTest, DigestsAreThoseOfRfc1321) {
    EXPECT_EQ(Md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST_F(AssetBundleTest, AnUnloadedAssetStaysSharedWhileItIsUsed) {
    const AssetBundle bundle("doors", SmallBundle());
    // The qualifier is needed because gmock has a Ref too and both namespaces are imported. Names
    // are matched without regard to case.
    engine::Ref<Asset> text = bundle.Load("text", "DOOR", content);
    EXPECT_EQ(static_cast<const TextAsset&>(*text).text, "creak");
    // The bundle lets go, but the caller still holds the asset, so the next Load must find that
    // object and not build a second one.
    bundle.Unload(*text);
    EXPECT_EQ(bundle.Load("text", "door", content), text);

    const std::weak_ptr<const Asset> watched = std::exchange(text, nullptr);
    // The caller's reference is gone, so it is the bundle that keeps the asset alive until
    // UnloadAll.
    EXPECT_FALSE(watched.expired());
    bundle.UnloadAll();
    EXPECT_TRUE(watched.expired());
}

TEST_F(AssetBundleTest, EveryTruncationAndEveryChangedByteIsRefused) {
    const std::string whole = SmallBundle();
    for (size_t at = 0; at < whole.size(); ++at) {
        EXPECT_THROW(AssetBundle("doors", whole.substr(0, at)), ContentError) << at;
        // The positions include the checksum itself.
        EXPECT_THROW(AssetBundle("doors", Flipped(whole, at, 0x01)), ContentError) << at;
    }
    EXPECT_THROW(AssetBundle("doors", whole + "!"), ContentError);
    // These names differ only in case and so count as duplicates within one kind.
    EXPECT_THROW(AssetBundle("doors", AssetBundle::Encode({{"text", "A"}, {"text", "a"}})), ContentError);
}

TEST_F(AssetBundleTest, DamageUnderAMatchingChecksumDoesNoHarm) {
    const std::string body = SmallBundle().substr(0, SmallBundle().size() - kMd5TextLength);
    for (size_t at = 0; at < body.size(); ++at) {
        for (const int bits : {0x01, 0x10, 0xff}) {
            const std::string damaged = Flipped(body, at, bits);
            try {
                // The fresh checksum matches the damaged body, so the damage gets through to the
                // parsing of entries and assets. Some changes still give a valid bundle, so no
                // throw is demanded, but any exception other than ContentError fails the test.
                const AssetBundle bundle("doors", damaged + Md5(damaged));
                for (const auto& entry : bundle.Entries()) {
                    bundle.Load(entry.kind, entry.name, content)->Check(content);
                }
            } catch (const ContentError&) {
                // The only way that it may fail.
            }
        }
    }
}

TEST_F(AssetBundleTest, ADamagedPackageEntryIsRefused) {
    const TempFolder folder;
    Package::Write(folder / "p.apk", {{"a/", ""}, {"a/b", "payload"}});
    // The folder entry "a/" is not listed as a file.
    EXPECT_THAT(Package(folder / "p.apk").FileNames(), ElementsAre("a/b"));
    const std::string whole = ReadFile(folder / "p.apk");
    // Finding the text works because the entry is stored uncompressed.
    WriteFile(folder / "p.apk", Flipped(whole, whole.find("payload"), 0x01));
    EXPECT_THROW(Package(folder / "p.apk").Read("a/b"), ContentError);
}

}  // namespace

/*
 * Gives the resource tests a small package and a world to run it in. Install packs the sources,
 * opens a world on them and runs the providers; Start also initialises the kit, and Stop takes
 * everything down again. Changes to the sources have no effect once Install has packed them.
 */
#include "assets/KitTest.h"

#include "app/framework/Shutdown.h"
#include "assets/ResBridge.h"
#include "assets/ResMgr.h"
#include "engine/content/Fields.h"
#include "engine/content/Package.h"
#include "engine/scene/ComponentType.h"
#include "pack/Pack.h"

using namespace engine;

ENGINE_ASSET(Charm);
ENGINE_ASSET(Rune);
ENGINE_SOURCE("charms", ".txt", Charm, CompileVerbatim);
ENGINE_SOURCE("runes", ".txt", Rune, CompileVerbatim);
ENGINE_COMPONENT(CharmHolder);

Charm::Charm(const AssetInput& input) : Asset(input), text(input.bytes) {
    // ">Ember" loads "Ember" inside this constructor, so a chain of charms nests one construction
    // in the next.
    if (text.starts_with('>')) next = input.assets.Require<Charm>(text.substr(1));
}

void CharmHolder::Describe(Fields& fields) {
    fields("charm", charm);
}

KitTest::Files KitTest::PackSources() const {
    ContentFolder content;
    for (const auto& [file, text] : sources) content.Put(file, text);
    return Pack(content, "2.1.0", {});
}

void KitTest::Install() {
    Package::Write(folder / "small.zip", PackSources());
    world.emplace(Platform{.dataFolder = folder.Get(), .packageFile = folder / "small.zip"});
    ResBridgeInit::Run();
}

void KitTest::Start() {
    Install();
    ResSystem::Init();
}

void KitTest::Stop() {
    // The destructor calls Stop too, so it must bear being run twice; resetting an empty world
    // does nothing.
    world.reset();
    RunShutdown();
}

void KitTest::Download(const std::string& name, const std::string& bytes) const {
    // A name may hold folders, as in "more/x", so its parents are made first.
    std::filesystem::create_directories((folder / "DownLoad" / name).parent_path());
    WriteFile(folder / "DownLoad" / name, bytes);
}

#pragma once

#include <gmock/gmock.h>

#include <map>
#include <optional>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/Paths.h"

/// A kind of asset for tests, from charms/*.txt. A text that starts with ">" names another charm.
struct Charm : engine::Asset {
    static constexpr std::string_view kKind = "charm";

    explicit Charm(const engine::AssetInput& input);

    std::string text;
    engine::Ref<Charm> next;
};

/// A second kind without a fixed type code, from runes/*.txt.
struct Rune : Charm {
    static constexpr std::string_view kKind = "rune";

    using Charm::Charm;
};

/// Lets a template name a charm.
struct CharmHolder : engine::Component {
    void Describe(engine::Fields& fields) override;

    engine::Ref<Charm> charm;
};

/// A test on the resource kit, with a small package of its own.
class KitTest : public testing::Test, public FrameDriver {
protected:
    using Files = std::map<std::string, std::string>;

    ~KitTest() override { Stop(); }

    /// The package's entries for `sources`, without the game's checks.
    Files PackSources() const;
    /// Packs and installs the providers, as before the first scene.
    void Install();
    /// Installs and initialises the kit.
    void Start();
    void Stop();

    void Download(const std::string& name, const std::string& bytes) const;

    Files sources{
        {"charms/base/Ember.txt", "warm"},
        {"charms/base/Frost.txt", "cold"},
        {"charms/top/Blaze.txt", ">Ember"},
        {"runes/Ember.txt", "carved"},
        {"templates/Ember.json", R"({"CharmHolder": {"charm": "Blaze"}})"},
        {"templates/Hall.json", "{}"},
        {"scenes/Hall.json", R"({"/Lamp": {"base": "Ember"}})"},
        {"scenes/Start.json", R"({"/Sign": {"CharmHolder": {"charm": "Frost"}}})"},
    };
    LogCapture log;
    TempFolder folder;
    std::optional<engine::World> world;
};

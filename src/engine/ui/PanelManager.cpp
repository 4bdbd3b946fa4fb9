/*
 * Keeps the list of open panels, at most one live panel for a class, and takes each from layout to
 * destruction. Opening reuses a listed panel or builds one from its layout, lists it, runs OnInit,
 * then raises it and runs OnOpen. Hooks may open and close panels themselves, so the list can
 * change during any of them, and the code searches it again instead of keeping positions.
 */
#include "engine/ui/PanelManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/TypeName.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// Indexed by the value of UILayer, so the order must match; the later layer is also the later
// sibling.
constexpr const char* kLayerNames[] = {"Common", "PopUp"};

}  // namespace

void Panel::CloseSelf() {
    PanelManager::Close(*this);
}

SceneObject& PanelManager::Root() {
    Handle<SceneObject>& root = Current().root_;
    if (!root) {
        root = SceneObject::Create("UIRoot");
        root->KeepAcrossScenes();
        root->Add<Canvas>();
        for (const char* name : kLayerNames) SceneObject::Create(name, root.Get());
    }
    return *root;
}

// Counts for later openings; an empty loader brings back the world's assets.
void PanelManager::SetLoader(Loader loader) {
    Current().loader_ = std::move(loader);
}

Panel* PanelManager::Find(const std::type_info& type) const {
    for (const Entry& entry : open_) {
        if (entry.type == type && entry.panel) return entry.panel.Get();
    }
    return nullptr;
}

Panel& PanelManager::Open(const std::type_info& type, Attach attach, UILayer layer,
                          const std::string& layout) {
    Panel* panel = Find(type);
    if (!panel) panel = &Create(type, attach, layer, layout.empty() ? TypeName(type) : layout);
    if (!Find(type)) return *panel;  // it closed itself in OnInit
    panel->Object().SetSiblingIndex(SIZE_MAX);
    // If this throws, the panel stays listed and open, unlike after a failed OnInit.
    panel->OnOpen();
    return *panel;
}

Panel& PanelManager::Create(const std::type_info& type, Attach attach, UILayer layer,
                            const std::string& layout) {
    // A panel that was destroyed without being closed still holds its lease.
    std::erase_if(open_, [](const Entry& entry) { return !entry.panel; });
    Layout loaded = loader_ ? loader_(layout) : Layout{World::Current().Assets().Find<Template>(layout)};
    if (!loaded.source) throw ContentError(AssetSource::DescribeMissing("layout", layout));
    SceneObject& root = Instantiate(loaded.source, &Root().Child(kLayerNames[static_cast<int>(layer)]));
    Panel& panel = attach(root);
    // Listed already, as OnInit may set off code that asks for the panel.
    open_.push_back({type, panel, std::move(loaded.lease)});
    try {
        panel.OnInit();
    } catch (...) {
        root.DestroyNow();
        // Destroying the root emptied the handle, which finds the entry wherever OnInit's own
        // openings and closings have moved it.
        std::erase_if(open_, [](const Entry& entry) { return !entry.panel; });
        throw;
    }
    return panel;
}

void PanelManager::Close(Panel& panel) {
    std::vector<Entry>& open = Current().open_;
    const auto entry = std::ranges::find(open, Handle<Panel>(panel), &Entry::panel);
    if (entry == open.end()) return;
    // Kept until this function returns, so that the lease still holds during OnClose.
    const std::shared_ptr<void> lease = std::move(entry->lease);
    // Unlisted before the hook, so that a Close from within OnClose finds nothing and returns.
    open.erase(entry);
    Guard(panel, [&] { panel.OnClose(); });
    panel.Object().SetActive(false);
    panel.Object().Destroy();
}

void PanelManager::CloseAll() {
    // A copy, since Close changes the list. Panels that an OnClose opens are not in it and stay
    // open; those it closes are skipped by Close.
    std::vector<Handle<Panel>> panels;
    for (const Entry& entry : Current().open_) panels.push_back(entry.panel);
    for (auto panel = panels.rbegin(); panel != panels.rend(); ++panel) {
        if (*panel) Close(**panel);
    }
}

}  // namespace engine

/*
 * Compiles the sources on several threads, then decodes and checks them on the calling thread,
 * gathering faults instead of stopping at the first. Decoding is recursive: an asset that asks for
 * another comes back through FindAsset, which decodes that one first. The stack of askers ties
 * these calls together, both to record who uses what and to detect cycles. Compiling must be
 * finished before any decoding, because an item is decoded from its compiled bytes.
 */
#include "pack/CompiledContent.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/core/Strings.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

/// Runs `work` and gives its fault, which starts with a file; empty when there is none.
template <class Work>
std::string FaultOf(const std::string& file, const Work& work) {
    try {
        work();
        return {};
    } catch (const ContentError& error) {
        // AssetSource::Require does not know who is asking.
        const std::string text = error.what();
        return text.find(": ") == text.npos ? file + ": " + text : text;
    } catch (const std::exception& error) {
        return file + ": " + error.what();
    }
}

}  // namespace

CompiledContent::CompiledContent(const ContentFolder& folder, const Checks& checks) {
    // The items point to the folder's sources, so the folder must outlive this object.
    for (const auto& [key, source] : folder.Sources()) items_.emplace(key, Item{&source});
    CompileAll();
    const std::vector<std::string> found = CheckAll(folder, checks);
    // A broken asset is met again by each one that names it.
    const std::set<std::string> faults(found.begin(), found.end());
    if (!faults.empty()) throw ContentError(fmt::format("{}", fmt::join(faults, "\n")));
}

void CompiledContent::CompileAll() {
    std::vector<Item*> queue;
    for (auto& [key, item] : items_) queue.push_back(&item);
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The atomic counter gives each index to one worker, so no two threads write the same item
        // and no lock is needed.
        for (size_t i; (i = next++) < queue.size();) {
            const Source& source = *queue[i]->source;
            queue[i]->fault = FaultOf(source.file, [&] { queue[i]->bytes = source.type->compile(source); });
        }
    };
    // hardware_concurrency may return 0 when the number is unknown; one worker is then still
    // started.
    std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    // The threads join when the vector is destroyed, which comes before the queue, the counter and
    // the lambda they use go away. The bytes are therefore complete on return.
    for (std::jthread& worker : workers) worker = std::jthread(work);
}

std::vector<std::string> CompiledContent::CheckAll(const ContentFolder& folder, const Checks& checks) {
    World world;
    world.SetAssets(*this);
    std::vector<std::string> faults;
    for (auto& [key, item] : items_) Check(item, faults);
    // The content-wide checks run only when each asset has passed, so they need not cope with
    // broken ones.
    if (!faults.empty()) return faults;

    ContentCheck context{*this, folder, faults};
    for (const ContentCheck::Function check : checks) {
        const std::string fault = FaultOf("content", [&] { check(context); });
        if (!fault.empty()) faults.push_back(fault);
    }
    return faults;
}

void CompiledContent::Check(Item& item, std::vector<std::string>& faults) {
    const std::string fault = FaultOf(item.source->file, [&] {
        const Ref<Asset> asset = Decode(item);
        // With the item as the sole asker, whatever its own check looks up also counts as its use.
        askers_ = {&item};
        asset->Check(*this);
    });
    // This stands outside the guarded work, because a check that throws would otherwise leave its
    // item on the stack.
    askers_.clear();
    if (!fault.empty()) faults.push_back(fault);
}

Ref<Asset> CompiledContent::Decode(Item& item) {
    const Source& source = *item.source;
    // Success and failure are both kept, so an item is decoded at most once and later askers get
    // the same fault.
    if (!item.decoded && item.fault.empty()) {
        // If A needs B and B needs A, the stack is A, B when A is asked for again. The error then
        // passes up as the fault of B and of A.
        if (std::ranges::count(askers_, &item) > 0)
            throw ContentError(source.file, "it needs itself to load");
        askers_.push_back(&item);
        item.fault = FaultOf(source.file, [&] {
            item.decoded =
                AssetKind::Decode(source.type->kind, {source.name, source.file, item.bytes, *this});
        });
        // Reached after a failed decode too, since FaultOf turns the exception into text.
        askers_.pop_back();
    }
    if (!item.decoded) throw ContentError(item.fault);
    return item.decoded;
}

Ref<Asset> CompiledContent::FindAsset(std::string_view kind, std::string_view name) {
    const auto found = items_.find({std::string(kind), ToLower(name)});
    if (found == items_.end()) return nullptr;
    // Only the innermost asker gets the use, so `uses` holds direct needs. An unknown name has
    // already returned null and is not recorded.
    if (!askers_.empty()) askers_.back()->uses.insert(found->first);
    return Decode(found->second);
}

// libFuzzer's entry points; it brings the main function. scripts/fuzz runs the program.

#include <algorithm>
#include <cstdlib>

#include "engine/content/Md5.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/JsonMutator.h"

using namespace engine;

namespace {

FuzzTarget* target = nullptr;
const JsonMutator* mutator = nullptr;

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    // A variable that is set but empty passes; only an unset one throws.
    if (!value) throw std::runtime_error(std::string(name) + " is not set: see scripts/fuzz");
    return value;
}

}  // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const Path folder = Variable("FUZZ_FOLDER");
    // The raw pointer owns the target until the exit handler below deletes it.
    target = MakeFuzzTarget(Variable("FUZZ_TARGET"), Variable("FUZZ_PACKAGE"), folder / "data").release();
    const std::vector<std::string> seeds = target->Seeds();
    create_directories(folder / "corpus");
    for (const std::string& seed : seeds) {
        // The digest of the text is the file name, so equal seeds share one file and a second run
        // leaves existing files alone.
        if (const Path file = folder / "corpus" / Md5(seed); !exists(file)) WriteFile(file, seed);
    }
    mutator = new JsonMutator(seeds);
    std::atexit([] { delete target; });  // its game must end before the statics that it has made
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    target->Run({reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    constexpr float kShareOfJsonChanges = 0.8f;
    // A new generator for each call, seeded by libFuzzer, carries no state from one mutation to
    // the next.
    RandomGenerator random(seed);
    if (random.Value() < kShareOfJsonChanges) {
        const auto text = mutator->Mutate({reinterpret_cast<const char*>(data), size}, random);
        // Without a mutated text, or with one longer than maxSize, the call falls through to
        // libFuzzer's own mutator. Otherwise the text overwrites the input and its length is
        // returned.
        if (text && text->size() <= maxSize) return std::ranges::copy(*text, data).out - data;
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

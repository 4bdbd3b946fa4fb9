#include "engine/render/SoftwareDriver.h"

#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include <string>
#include <vector>

/// Tells the leak checker of a buffer that the software driver itself loses when its context ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so";
}

namespace engine {
namespace {

/// A driver that is unloaded with its window loses what its globals hold, which is a leak for each window.
void KeepDriverLoaded() {
    using Names = std::vector<std::string>;
    Names libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* names) {
            static_cast<Names*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& name : libraries) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

/// The software driver frees its triangles after each frame. Handing those pages back to the system and
/// asking for them again doubles the time that a crowded frame takes to submit.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kKept = 128 << 20, kLargestBlock = 16 << 20;  // bytes
    mallopt(M_TRIM_THRESHOLD, kKept);
    mallopt(M_MMAP_THRESHOLD, kLargestBlock);
#endif
}

}  // namespace

void TuneForSoftwareDriver() {
    KeepDriverLoaded();
    KeepFreedMemory();
}

}  // namespace engine

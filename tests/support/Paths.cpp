/*
 * Locates files in the source and build folders, and makes uniquely named temporary folders.
 */
#include "support/Paths.h"

#include <cstdlib>

using engine::Path;

Path SourcePath(const std::string& relative) {
    return Path(SOURCE_FOLDER) / relative;
}

Path BuiltPath(const std::string& name) {
    return Path(PROGRAM_FOLDER) / name;
}

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tolvanex-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    // mkdtemp has replaced the X's in place, so only now does the pattern name the folder.
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

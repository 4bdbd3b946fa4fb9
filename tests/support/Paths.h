#pragma once

#include "engine/core/Files.h"

/// A file of the repository, such as "content" or "tests/fixtures/ServerInfo.xml".
engine::Path SourcePath(const std::string& relative);

/// A file that the build made, such as "tolvanex" or "base.apk".
engine::Path BuiltPath(const std::string& name);

/// An empty folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const engine::Path& Get() const { return path_; }
    engine::Path operator/(const std::string& name) const { return path_ / name; }

private:
    engine::Path path_;
};

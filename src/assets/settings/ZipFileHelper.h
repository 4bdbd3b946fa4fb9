#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/Package.h"

/// Reads files by path, whether they lie in the installed package or on the disk.
class IZipFileHelper {
public:
    virtual ~IZipFileHelper() = default;

    /// Appends the path of each file in the package whose name ends with `fileName`.
    virtual void GetFileInInner(std::string_view fileName, std::vector<std::string>& outResult) const = 0;
    /// The file's bytes; none when it is missing or cannot be read.
    virtual std::optional<std::string> OpenReadStream(const std::string& path) const = 0;
};

/// Keeps the installed package open. A path into it reads "base.apk/!/assets/...".
class ZipFileHelper : public IZipFileHelper {
public:
    /// Throws when the package cannot be opened.
    ZipFileHelper();

    void GetFileInInner(std::string_view fileName, std::vector<std::string>& outResult) const override;
    std::optional<std::string> OpenReadStream(const std::string& path) const override;

    const std::vector<std::string> mSearchDirList;
    const std::string mStreamingAssetsPath;
    const engine::Package mZipFile;

private:
    std::optional<std::string> ReadFromPackage(const std::string& path) const;
};

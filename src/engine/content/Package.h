#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct zip;

namespace engine {

/// The installed content: a zip archive, open for reading.
class Package {
public:
    /// The entry that holds the built-in resources, as a bundle.
    static constexpr const char* kBuiltInEntry = "assets/builtin.bundle";

    /// Throws ContentError, one line that names the file and the cause.
    explicit Package(std::string file);

    const std::string& File() const { return file_; }
    /// The entries that are not folders, in archive order.
    std::vector<std::string> FileNames() const;
    /// None when there is no such entry; throws ContentError when it is damaged.
    std::optional<std::string> Read(const std::string& entry) const;

    /// Replaces `file` in one step. The same entries always give the same bytes.
    static void Write(const std::string& file, const std::map<std::string, std::string>& entries);

private:
    std::string file_;
    std::shared_ptr<zip> archive_;
};

}  // namespace engine

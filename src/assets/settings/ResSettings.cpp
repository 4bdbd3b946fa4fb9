/*
 * Answers where the installed game's files lie and what a debug field holds after a frame's
 * typing. Paths start from the current world's platform: its data folder gives the writable root,
 * its package file the packaged one, and GetResPathInPersistentOrStream chooses between them. Both
 * roots are worked out on first request and then kept, so a world must be current by then. The
 * text fields share ApplyTyping, which replays the frame's input events on the value passed in.
 */
#include "assets/settings/ResSettings.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>

#include "assets/config/AssetBundleSettings.h"
#include "assets/config/ResDatas.h"
#include "engine/core/Strings.h"
#include "engine/scene/World.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;  // UTF-8 continuation bytes are 10xxxxxx
}

// Drops the continuation bytes first and then the byte that starts the character: "né" is 6E C3
// A9, loses A9 and C3, and leaves "n". An empty text stays empty.
void EraseLastCharacter(std::string& text) {
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

// Events apply in the order in which they came: "a" with the typed "b", a Backspace and "c" gives
// "ac".
IResSettings::TypedText ApplyTyping(std::string value, bool manyLines) {
    for (const InputEvent& event : Input::Current().Events()) {
        if (event.type == InputEvent::Type::Text) value += event.text;
        if (event.type != InputEvent::Type::KeyDown) continue;
        if (event.key == Key::Backspace) EraseLastCharacter(value);
        if (event.key == Key::Enter && manyLines) value += '\n';
    }
    return {value, value};
}

}  // namespace

const std::string& ResSettings::PersistentDataPath() {
    if (persistentDataPath_.empty()) persistentDataPath_ = World::Current().GetPlatform().dataFolder + "/";
    return persistentDataPath_;
}

const std::string& ResSettings::StreamingAssetsPath() {
    if (streamingAssetsPath_.empty()) {
        // ZipFileHelper looks for the "!/assets/" in this path to tell the package from the entry
        // inside it.
        streamingAssetsPath_ = World::Current().GetPlatform().packageFile + "/!/assets/";
    }
    return streamingAssetsPath_;
}

// The caller's member is both the result and the mark that the work is done. Once it holds a path
// the disk is left alone, even if making the folder failed.
const std::string& ResSettings::MakeFolderOnce(std::string& cached, const char* name) {
    if (cached.empty()) {
        cached = PersistentDataPath() + name;
        std::error_code ignored;  // the game plays without it, even on a full disk
        fs::create_directories(cached, ignored);
    }
    return cached;
}

std::string ResSettings::GetResPathInPersistentOrStream(const std::string& relativePath) {
    const std::string persistent = PersistentDataPath4Res() + relativePath;
    std::error_code ignored;
    // A file in the writable folder wins over the packaged one of the same name. The packaged path
    // is returned without a check that it exists.
    return fs::is_regular_file(persistent, ignored) ? persistent : StreamingAssetsPath() + relativePath;
}

std::string ResSettings::GetParentDir(std::string dir, int floor) const {
    // "a/b/c" with a floor of 2 gives "a". Without a '/' rfind returns npos, and substr then keeps
    // the whole text.
    for (; floor > 0; --floor) dir = dir.substr(0, dir.rfind('/'));
    return dir;
}

void ResSettings::GetFileInFolder(const std::string& dirName, const std::string& fileName,
                                  std::vector<std::string>* outResult) const {
    if (!outResult) return;
    std::vector<fs::path> folders;
    std::error_code error, ignored;
    // A folder that cannot be opened, or an error on the way, ends this loop without a throw;
    // matches found so far stay in the result.
    for (fs::directory_iterator entry(dirName, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->is_regular_file(ignored)) {
            if (fnmatch(fileName.c_str(), entry->path().filename().c_str(), 0) != 0) continue;
            outResult->push_back(entry->path().lexically_normal());
        } else if (!entry->is_symlink(ignored)) {
            // Links are this file system's "system" folders: they may lead anywhere, or in a circle.
            folders.push_back(entry->path());
        }
    }
    for (const fs::path& folder : folders) GetFileInFolder(folder, fileName, outResult);
}

std::unique_ptr<IResDatas> ResSettings::BuildEditorDataTable() const {
    return std::make_unique<ResDatas>();
}

std::string ResSettings::AssetPath2Name(std::string_view assetPath) const {
    return ToLower(fs::path(assetPath).stem().string());
}

std::string ResSettings::GetPlatformName() const {
    return std::string(AssetBundleSettings::GetPlatformForAssetBundles(kRunningPlatform));
}

IResSettings::TypedText ResSettings::PasswordField(std::string value) const {
    TypedText text = TextField(std::move(value));
    // Counts characters, not bytes, so "né" shows two stars although it holds three bytes.
    text.shown.assign(std::ranges::count_if(text.value, StartsCharacter), '*');
    return text;
}

IResSettings::TypedText ResSettings::TextField(std::string value) const {
    return ApplyTyping(std::move(value), /*manyLines=*/false);
}

IResSettings::TypedText ResSettings::TextArea(std::string value) const {
    return ApplyTyping(std::move(value), /*manyLines=*/true);
}

/*
 * Reads and writes zip archives through libzip. An archive is held by a pointer that discards it,
 * so leaving early never writes changes. Write only queues its entries; the file is produced by
 * zip_close, and until then the entries' bytes must stay alive.
 */
#include "engine/content/Package.h"

#include <zip.h>

#include <algorithm>

#include "engine/content/ContentError.h"

namespace engine {
namespace {

// Limits only the memory reserved up front; a larger entry is still read whole, with the string
// growing as needed.
constexpr zip_uint64_t kMostReserved = 64 << 20;  // bytes

using Archive = std::unique_ptr<zip, decltype(&zip_discard)>;

Archive Open(const std::string& file, int flags) {
    int code = 0;
    Archive archive(zip_open(file.c_str(), flags, &code), zip_discard);
    if (archive) return archive;
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text belongs to `error`, so it is copied before zip_error_fini releases it.
    const std::string cause = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw ContentError("cannot open the package " + file, cause);
}

bool AddEntry(zip* archive, const std::string& name, const std::string& bytes) {
    // The day sits in the low five bits and the month above them, so month 1, day 1 is 32 + 1 =
    // 33. A fixed date keeps the output independent of when it is built.
    constexpr zip_uint16_t kFirstDosDate = 1 << 5 | 1;  // 1 January 1980
    // With `freep` 0 libzip neither copies nor frees the bytes.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), /*freep=*/0);
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        // A source belongs to the archive only once it has been added; until then it must be freed
        // here. Null is accepted.
        zip_source_free(source);
        return false;
    }
    // Stored as they are: deflating would slow every build and every start.
    return zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0 &&
           zip_file_set_dostime(archive, index, 0, kFirstDosDate, 0) == 0;
}

}  // namespace

// `file_` is declared before `archive_`, so it is already set when Open uses it.
Package::Package(std::string file) : file_(std::move(file)), archive_(Open(file_, ZIP_RDONLY)) {}

std::vector<std::string> Package::FileNames() const {
    std::vector<std::string> names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive_.get(), 0); ++i) {
        const char* name = zip_get_name(archive_.get(), i, 0);
        // Folder entries in a zip end in a slash.
        if (name && !std::string_view(name).ends_with('/')) names.emplace_back(name);
    }
    return names;
}

std::optional<std::string> Package::Read(const std::string& entry) const {
    const zip_int64_t index = zip_name_locate(archive_.get(), entry.c_str(), 0);
    if (index < 0) return std::nullopt;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> stream(zip_fopen_index(archive_.get(), index, 0),
                                                                    zip_fclose);
    if (!stream) throw ContentError(file_ + ", " + entry, zip_strerror(archive_.get()));
    std::string bytes;
    // Growing step by step would copy a large bundle several times. The size is only the archive's word.
    if (zip_stat_t stated; zip_stat_index(archive_.get(), index, 0, &stated) == 0) {
        bytes.reserve(std::min(stated.size, kMostReserved));
    }
    char buffer[1 << 16];
    // Only 0, the end of the entry, leaves the loop; a negative count enters it and throws.
    while (const zip_int64_t count = zip_fread(stream.get(), buffer, sizeof buffer)) {
        if (count < 0) throw ContentError(file_ + ", " + entry, zip_file_strerror(stream.get()));
        bytes.append(buffer, count);
    }
    return bytes;
}

void Package::Write(const std::string& file, const std::map<std::string, std::string>& entries) {
    Archive archive = Open(file, ZIP_CREATE | ZIP_TRUNCATE);
    bool sound = true;
    for (const auto& [name, bytes] : entries) sound = sound && AddEntry(archive.get(), name, bytes);
    // After a failed AddEntry zip_close is skipped. If zip_close itself fails, the archive stays
    // allocated, so its error can be read before the pointer discards it.
    if (!sound || zip_close(archive.get()) != 0) {
        throw ContentError("cannot write the package " + file, zip_strerror(archive.get()));
    }
    (void)archive.release();  // closing has freed it
}

}  // namespace engine

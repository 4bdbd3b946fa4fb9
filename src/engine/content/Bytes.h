#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/content/ContentError.h"

namespace engine {

static_assert(std::endian::native == std::endian::little, "compiled content is little-endian");

/// Numbers, and structs of numbers without padding.
template <class T>
concept PlainData = std::is_trivially_copyable_v<T> && !std::is_same_v<T, bool>;

/// Builds the bytes of compiled content.
class ByteWriter {
public:
    template <PlainData T>
    void Write(const T& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    /// A 32-bit count, then the elements.
    template <PlainData T>
    void WriteArray(const std::vector<T>& values) {
        Write(static_cast<uint32_t>(values.size()));
        bytes.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
    }
    void WriteString(std::string_view text) {
        Write(static_cast<uint32_t>(text.size()));
        bytes += text;
    }

    std::string bytes;
};

/// Reads bytes that cannot be trusted: nothing is read or allocated beyond what is there.
class ByteReader {
public:
    ByteReader(std::string file, std::string_view bytes) : file_(std::move(file)), bytes_(bytes) {}

    size_t Remaining() const { return bytes_.size() - offset_; }

    std::string_view Take(size_t count) {
        if (count > Remaining()) Fail("the data ends too early");
        offset_ += count;
        return bytes_.substr(offset_ - count, count);
    }
    template <PlainData T>
    T Read() {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }
    template <PlainData T>
    std::vector<T> ReadArray() {
        const std::string_view data = Take(size_t{Read<uint32_t>()} * sizeof(T));
        std::vector<T> values(data.size() / sizeof(T));
        if (!data.empty()) std::memcpy(values.data(), data.data(), data.size());
        return values;
    }
    std::string_view ReadString() { return Take(Read<uint32_t>()); }

    /// The bytes read so far.
    size_t Offset() const { return offset_; }

    [[noreturn]] void Fail(const std::string& problem) const { Fail(problem, offset_); }
    /// At an earlier byte, where what is wrong began.
    [[noreturn]] void Fail(const std::string& problem, size_t at) const {
        throw ContentError(file_ + ", byte " + std::to_string(at), problem);
    }

private:
    std::string file_;
    std::string_view bytes_;
    size_t offset_ = 0;
};

}  // namespace engine

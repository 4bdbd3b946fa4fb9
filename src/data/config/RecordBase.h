#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cfg {

struct Row;
class Tables;

/// One row of a table, read once at start-up.
class RecordBase {
public:
    virtual ~RecordBase() = default;

    /// "{ Id:1,Value:2,}"
    virtual std::string ToString() const = 0;
    virtual int GetTypeId() const = 0;

    /// Where a record would look up rows of other tables; none keeps such a reference.
    void ResolveRef(const Tables&) const {}

protected:
    static constexpr int TypeIdOf(std::string_view className) {
        uint32_t hash = 0;
        for (char letter : className) hash = 31 * hash + static_cast<uint32_t>(letter);
        return static_cast<int>(hash);
    }
};

}  // namespace cfg

/// What every record class has. Its constructor throws ConfigFormatError, which names the member.
#define CFG_RECORD(Name)                                   \
    static constexpr int __ID__ = TypeIdOf(#Name);         \
    explicit Name(const ::cfg::Row& row);                  \
    static Name Deserialize##Name(const ::cfg::Row& row) { \
        return Name(row);                                  \
    }                                                      \
    std::string ToString() const override;                 \
    int GetTypeId() const override {                       \
        return __ID__;                                     \
    }

#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "assets/config/Nrbf.h"
#include "engine/content/Bytes.h"

namespace nrbf {

/// What a member or an array element holds.
struct Value {
    enum class Kind { Null, Reference, Integer, OtherPrimitive };

    Kind kind = Kind::Null;
    int64_t number = 0;  // the object's id, or the integer
};

/// A class as a stream declares it.
struct Layout {
    std::string_view name;
    std::vector<std::string_view> memberNames;
    std::vector<Primitive> primitives;  // None for a member that is a record
};

/// A string, an array or an instance, as plain data.
struct Object {
    enum class Kind { String, Array, Instance };

    Kind kind;
    std::string_view text;
    const Layout* layout = nullptr;
    std::vector<Value> values;
};

/// Reads an untrusted stream into plain data, whose texts point into the stream's bytes. It makes no
/// object of any class that the stream names.
class Reader {
public:
    /// More values than any honest stream has; a run of nulls could otherwise claim gigabytes.
    static constexpr size_t kMostValues = 1 << 19;

    /// `known` gives the members' types where the stream leaves them out. Throws ContentError.
    Reader(std::string file, std::string_view bytes, std::span<const Class> known);

    const Object& Root() const { return Resolve({Value::Kind::Reference, rootId_}); }
    /// Throws ContentError unless the value refers to an object.
    const Object& Resolve(const Value& value) const;

private:
    Record NextRecord();
    std::string_view ReadText();
    size_t ReadCount();
    Primitive ReadPrimitiveType();
    Primitive ReadTypeDetails(BinaryType type);
    Value ReadPrimitive(Primitive type);

    Value ReadObject(Record record);
    const Layout& ReadLayout(Record record);
    void ReadBinaryArray(Object& array);
    void ReadValues(Object& object, size_t count, Primitive elementType = Primitive::None);
    Value ReadValue(size_t& nullsToCome);

    engine::ByteReader in_;
    std::span<const Class> known_;
    int32_t rootId_ = 0;
    std::map<int64_t, Object> objects_;
    std::deque<Layout> layouts_;
    size_t valueCount_ = 0;
    int depth_ = 0;
};

}  // namespace nrbf

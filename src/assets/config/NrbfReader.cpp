/*
 * Parses an object stream in one pass, in the constructor, into a map from ids to plain objects.
 * NextRecord picks the next record, ReadObject files the object under its id, and ReadValues fills
 * in its members or elements, going back into ReadObject for objects written in place. Members and
 * elements hold ids instead of pointers, and Resolve follows them once everything is there. Totals
 * for values and nesting are kept over the whole stream, and a broken rule ends the parse through
 * Fail.
 */
#include "assets/config/NrbfReader.h"

#include <algorithm>
#include <bit>

namespace nrbf {
namespace {

// Objects written inside one another are read by recursion.
constexpr int kDeepestNesting = 32;
// Five bytes of seven bits each are the most that a length may take.
constexpr int kLongestLengthBits = 35;

// None, for an unknown class or member as well as for one that is no primitive, makes ReadValues
// expect a record there.
Primitive DeclaredType(std::span<const Class> known, std::string_view className, std::string_view name) {
    const auto type = std::ranges::find(known, className, &Class::name);
    if (type == known.end()) return Primitive::None;
    const auto member = std::ranges::find(type->members, name, &Member::name);
    return member == type->members.end() ? Primitive::None : member->primitive;
}

/// Whether the record holds an object under an id of its own.
bool HoldsAnObject(Record record) {
    return (record >= Record::ClassWithId && record <= Record::BinaryArray) ||
           (record >= Record::ArraySinglePrimitive && record <= Record::ArraySingleString);
}

}  // namespace

Reader::Reader(std::string file, std::string_view bytes, std::span<const Class> known)
    : in_(std::move(file), bytes), known_(known) {
    if (in_.Read<Record>() != Record::StreamHeader) in_.Fail("this is not an object stream");
    rootId_ = in_.Read<int32_t>();
    in_.Read<int32_t>();  // the id of a remote call's headers
    if (in_.Read<int32_t>() != kMajorVersion || in_.Read<int32_t>() != kMinorVersion) {
        in_.Fail("unknown format version");
    }
    // Only records that hold an object may stand at the top level; ReadObject refuses the others.
    for (Record record; (record = NextRecord()) != Record::MessageEnd;) ReadObject(record);
    // A reference may point to an object that comes later, so references can be checked only after
    // the last record. From then on, resolving a stored reference cannot fail.
    for (const auto& [id, object] : objects_) {
        for (const Value& value : object.values) {
            if (value.kind == Value::Kind::Reference) Resolve(value);
        }
    }
}

// Also used during parsing, by ReadLayout, where it finds only objects that have already begun.
const Object& Reader::Resolve(const Value& value) const {
    if (value.kind != Value::Kind::Reference) in_.Fail("an object is expected");
    auto found = objects_.find(value.number);
    // An object that nothing else refers to may have been written under its negated id.
    if (found == objects_.end()) found = objects_.find(-value.number);
    if (found == objects_.end()) in_.Fail("there is no object " + std::to_string(value.number));
    return found->second;
}

// Library records may stand before any other record. Their id and name are read just to get past
// them.
Record Reader::NextRecord() {
    Record record;
    while ((record = in_.Read<Record>()) == Record::BinaryLibrary) {
        in_.Read<int32_t>();
        ReadText();
    }
    return record;
}

// The lowest seven bits come first. The bytes 0xAC 0x02 give 0x2C + (2 << 7) = 44 + 256 = 300.
std::string_view Reader::ReadText() {
    uint64_t length = 0;
    for (int shift = 0; shift < kLongestLengthBits; shift += kLengthBits) {
        const auto byte = in_.Read<uint8_t>();
        length |= static_cast<uint64_t>(byte & ~kLengthGoesOn) << shift;
        if (!(byte & kLengthGoesOn)) return in_.Take(length);
    }
    in_.Fail("a string's length does not end");
}

size_t Reader::ReadCount() {
    // Read as unsigned, a negative count turns into a huge one, so the one comparison refuses
    // both.
    const auto count = in_.Read<uint32_t>();
    if (count > kMostValues) in_.Fail("a count is out of range");
    return count;
}

Primitive Reader::ReadPrimitiveType() {
    const auto type = in_.Read<Primitive>();
    if (type == Primitive::None) in_.Fail("unknown primitive type");
    return type;
}

// Details must be consumed for every type, even where nothing is kept, or the next read would
// start in the wrong place. Only a plain primitive yields a type; the rest yield None, since their
// values come as records.
Primitive Reader::ReadTypeDetails(BinaryType type) {
    if (type > BinaryType::PrimitiveArray) in_.Fail("unknown member type");
    if (type == BinaryType::Primitive) return ReadPrimitiveType();
    if (type == BinaryType::PrimitiveArray) ReadPrimitiveType();
    if (type == BinaryType::SystemClass || type == BinaryType::Class) ReadText();
    if (type == BinaryType::Class) in_.Read<int32_t>();  // its library
    return Primitive::None;
}

// Integers that fit an int64_t by type keep their value; the other primitives are only stepped
// over. A Char that starts with 0xE4 has three leading ones, so two more bytes are taken; an ASCII
// one takes none.
Value Reader::ReadPrimitive(Primitive type) {
    switch (type) {
        case Primitive::Byte: return {Value::Kind::Integer, in_.Read<uint8_t>()};
        case Primitive::SByte: return {Value::Kind::Integer, in_.Read<int8_t>()};
        case Primitive::Int16: return {Value::Kind::Integer, in_.Read<int16_t>()};
        case Primitive::UInt16: return {Value::Kind::Integer, in_.Read<uint16_t>()};
        case Primitive::Int32: return {Value::Kind::Integer, in_.Read<int32_t>()};
        case Primitive::UInt32: return {Value::Kind::Integer, in_.Read<uint32_t>()};
        case Primitive::Int64: return {Value::Kind::Integer, in_.Read<int64_t>()};
        case Primitive::Boolean: in_.Take(1); break;
        // The leading ones of a UTF-8 character's first byte count its bytes.
        case Primitive::Char: in_.Take(std::max(std::countl_one(in_.Read<uint8_t>()) - 1, 0)); break;
        // A decimal is stored as text with its length in front.
        case Primitive::Decimal: ReadText(); break;
        case Primitive::Single: in_.Take(sizeof(float)); break;
        case Primitive::Double:
        case Primitive::TimeSpan:
        case Primitive::DateTime:
        case Primitive::UInt64: in_.Take(sizeof(uint64_t)); break;
        default: in_.Fail("unknown primitive type");
    }
    return {Value::Kind::OtherPrimitive};
}

Value Reader::ReadObject(Record record) {
    // Any other record is told as what it is, before its bytes are taken for an id.
    if (!HoldsAnObject(record)) {
        // The record's byte has already been read, so the offset is moved back to point at it.
        in_.Fail("unexpected record " + std::to_string(static_cast<int>(record)),
                 in_.Offset() - sizeof record);
    }
    const auto id = in_.Read<int32_t>();
    // The object is entered before its content is read, so a nested object cannot reuse its id.
    // Adding to a map moves no elements, which keeps the reference below valid while nested
    // objects are added.
    const auto [place, isNew] = objects_.emplace(id, Object{Object::Kind::Array});
    if (!isNew) in_.Fail("two objects have one id");
    Object& object = place->second;
    switch (record) {
        case Record::BinaryObjectString: object = {Object::Kind::String, ReadText()}; break;
        case Record::ClassWithId:
        case Record::SystemClassWithMembers:
        case Record::ClassWithMembers:
        case Record::SystemClassWithMembersAndTypes:
        case Record::ClassWithMembersAndTypes:
            // The layout has to be in place before ReadValues, which takes each member's type from
            // it.
            object = {Object::Kind::Instance, {}, &ReadLayout(record)};
            ReadValues(object, object.layout->memberNames.size());
            break;
        case Record::BinaryArray: ReadBinaryArray(object); break;
        case Record::ArraySingleObject:
        case Record::ArraySingleString: ReadValues(object, ReadCount()); break;
        case Record::ArraySinglePrimitive: {
            // The count precedes the type in the stream. Reading both as arguments of one call
            // would leave their order to the compiler.
            const size_t count = ReadCount();
            ReadValues(object, count, ReadPrimitiveType());
            break;
        }
        default: break;  // refused above
    }
    return {Value::Kind::Reference, id};
}

const Layout& Reader::ReadLayout(Record record) {
    if (record == Record::ClassWithId) {
        // The id is that of an earlier instance, whose layout is shared. A string, an array or the
        // object now being read has no layout and is refused.
        const Layout* earlier = Resolve({Value::Kind::Reference, in_.Read<int32_t>()}).layout;
        if (!earlier) in_.Fail("a class record is expected");
        return *earlier;
    }
    // Objects keep pointers to layouts, and a deque leaves its elements in place when it grows at
    // the end.
    Layout& layout = layouts_.emplace_back(Layout{ReadText()});
    for (size_t count = ReadCount(); count > 0; --count) layout.memberNames.push_back(ReadText());
    if (record == Record::ClassWithMembersAndTypes || record == Record::SystemClassWithMembersAndTypes) {
        // All type bytes stand together before the first detail, so Take moves past them before
        // ReadTypeDetails reads on.
        for (const char type : in_.Take(layout.memberNames.size())) {
            layout.primitives.push_back(ReadTypeDetails(static_cast<BinaryType>(type)));
        }
    } else {
        for (const auto name : layout.memberNames) {
            layout.primitives.push_back(DeclaredType(known_, layout.name, name));
        }
    }
    // System classes have no library id.
    if (record == Record::ClassWithMembersAndTypes || record == Record::ClassWithMembers) {
        in_.Read<int32_t>();  // its library
    }
    return layout;
}

void Reader::ReadBinaryArray(Object& array) {
    const auto shape = in_.Read<ArrayShape>();
    if (shape > ArrayShape::RectangularOffset) in_.Fail("unknown array shape");
    const size_t rank = ReadCount();
    size_t count = 1;
    // Capping each step keeps the product from overflowing, and one above the limit is enough for
    // ReadValues to refuse it. 1000 by 1000 becomes 524,289, which is over 524,288.
    for (size_t i = 0; i < rank; ++i) count = std::min(count * ReadCount(), kMostValues + 1);
    if (shape >= ArrayShape::SingleOffset) in_.Take(rank * sizeof(int32_t));  // the lower bounds
    // An array of several dimensions ends up as one flat list.
    ReadValues(array, count, ReadTypeDetails(in_.Read<BinaryType>()));
}

void Reader::ReadValues(Object& object, size_t count, Primitive elementType) {
    // Checked before anything is stored, so a large count alone cannot claim memory.
    if ((valueCount_ += count) > kMostValues) in_.Fail("there are too many values");
    if (++depth_ > kDeepestNesting) in_.Fail("the objects are nested too deeply");
    size_t nullsToCome = 0;
    for (size_t i = 0; i < count; ++i) {
        // Layouts hold one type for each member name, so the index is in range for an instance.
        const Primitive type = object.layout ? object.layout->primitives[i] : elementType;
        object.values.push_back(type == Primitive::None ? ReadValue(nullsToCome) : ReadPrimitive(type));
    }
    // A run must end within the object where it began; its rest cannot spill into the next one.
    if (nullsToCome > 0) in_.Fail("a run of nulls is too long");
    --depth_;
}

// One record can stand for several nulls. A run of 3 returns the first null and leaves 2, and the
// next two calls return theirs without reading.
Value Reader::ReadValue(size_t& nullsToCome) {
    if (nullsToCome == 0) {
        switch (const Record record = NextRecord()) {
            case Record::MemberReference: return {Value::Kind::Reference, in_.Read<int32_t>()};
            case Record::MemberPrimitiveTyped: return ReadPrimitive(ReadPrimitiveType());
            case Record::ObjectNull: nullsToCome = 1; break;
            case Record::ObjectNullMultiple256: nullsToCome = in_.Read<uint8_t>(); break;
            case Record::ObjectNullMultiple: nullsToCome = ReadCount(); break;
            default: return ReadObject(record);
        }
    }
    // Without this, a run of 0 would wrap around in the decrement.
    if (nullsToCome == 0) in_.Fail("a run of nulls is empty");
    --nullsToCome;
    return {};
}

}  // namespace nrbf

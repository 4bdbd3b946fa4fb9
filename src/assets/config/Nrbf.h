#pragma once

#include <cstdint>
#include <span>
#include <string_view>

/// The vocabulary of the [MS-NRBF] object stream.
namespace nrbf {

enum class Record : uint8_t {
    StreamHeader,
    ClassWithId,
    SystemClassWithMembers,
    ClassWithMembers,
    SystemClassWithMembersAndTypes,
    ClassWithMembersAndTypes,
    BinaryObjectString,
    BinaryArray,
    MemberPrimitiveTyped,
    MemberReference,
    ObjectNull,
    MessageEnd,
    BinaryLibrary,
    ObjectNullMultiple256,
    ObjectNullMultiple,
    ArraySinglePrimitive,
    ArraySingleObject,
    ArraySingleString,
};

enum class BinaryType : uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class Primitive : uint8_t {
    None,
    Boolean,
    Byte,
    Char,
    Decimal = 5,
    Double,
    Int16,
    Int32,
    Int64,
    SByte,
    Single,
    TimeSpan,
    DateTime,
    UInt16,
    UInt32,
    UInt64,
};

enum class ArrayShape : uint8_t {
    Single,
    Jagged,
    Rectangular,
    SingleOffset,
    JaggedOffset,
    RectangularOffset
};

inline constexpr int32_t kMajorVersion = 1, kMinorVersion = 0;

// The length of a string is written seven bits to a byte, the lowest first.
inline constexpr int kLengthBits = 7;
inline constexpr uint8_t kLengthGoesOn = 0x80;

/// A member as the program declares it.
struct Member {
    std::string_view name;
    BinaryType type;
    Primitive primitive = Primitive::None;
    std::string_view elementClass;  // of an array of objects
};

/// A class as the program declares it.
struct Class {
    std::string_view name;
    std::span<const Member> members;
};

}  // namespace nrbf

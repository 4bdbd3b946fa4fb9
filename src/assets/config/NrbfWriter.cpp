/*
 * Writes an object stream breadth first. Where an object belongs, Refer writes only a reference
 * with a fresh id and queues the body that will write the object. Finish runs the queue until it
 * is empty, and bodies may add to it. Strings are the exception and are written in place.
 */
#include "assets/config/NrbfWriter.h"

namespace nrbf {
namespace {

// Later ids start at 3, since lastId_ begins at the library's id and is raised before each use.
constexpr int32_t kRootId = 1, kLibraryId = 2, kNoHeaders = -1;

}  // namespace

Writer::Writer(std::string_view libraryName, const Class& rootClass, Body rootBody) : lastId_(kLibraryId) {
    out_.Write(Record::StreamHeader);
    for (const int32_t number : {kRootId, kNoHeaders, kMajorVersion, kMinorVersion}) out_.Write(number);
    out_.Write(Record::BinaryLibrary);
    out_.Write(kLibraryId);
    WriteText(libraryName);
    WriteClass(kRootId, rootClass);
    // The root's member values must directly follow its class record, so its body goes first in
    // the queue.
    pending_.push_back(std::move(rootBody));
}

std::string Writer::Finish() {
    // A body leaves the queue only after it has run; what it adds at the back does not move it.
    for (; !pending_.empty(); pending_.pop_front()) pending_.front()();
    out_.Write(Record::MessageEnd);
    // The bytes are moved out, so Finish can be called only once.
    return std::move(out_.bytes);
}

void Writer::WriteString(std::string_view text) {
    if (text.empty()) return out_.Write(Record::ObjectNull);
    out_.Write(Record::BinaryObjectString);
    out_.Write(++lastId_);
    WriteText(text);
}

void Writer::WriteStrings(const std::vector<std::string>& texts) {
    Refer([this, &texts](int32_t id) {
        out_.Write(Record::ArraySingleString);
        out_.Write(id);
        out_.Write(static_cast<int32_t>(texts.size()));
        for (const std::string& text : texts) WriteString(text);
    });
}

void Writer::WriteInstances(const Class& type, size_t count, std::function<void(size_t)> writeMembers) {
    Refer([=, this](int32_t arrayId) {
        constexpr int32_t kRank = 1;
        out_.Write(Record::BinaryArray);
        out_.Write(arrayId);
        out_.Write(ArrayShape::Single);
        out_.Write(kRank);
        out_.Write(static_cast<int32_t>(count));
        out_.Write(BinaryType::Class);
        WriteText(type.name);
        out_.Write(kLibraryId);
        for (size_t i = 0; i < count; ++i) {
            Refer([=, this](int32_t id) {
                WriteClass(id, type);
                writeMembers(i);
            });
        }
    });
}

void Writer::Refer(std::function<void(int32_t)> writeObject) {
    out_.Write(Record::MemberReference);
    out_.Write(++lastId_);
    // The id is copied because lastId_ will have moved on by the time the body runs.
    pending_.push_back([id = lastId_, writeObject = std::move(writeObject)] { writeObject(id); });
}

// Only the first instance spells out its class; later ones name that instance's id. With two
// groups, the array gets id 3 and the groups 4 and 5, so group 5 refers to 4.
void Writer::WriteClass(int32_t id, const Class& type) {
    const auto [first, isNew] = classIds_.emplace(type.name, id);
    out_.Write(isNew ? Record::ClassWithMembersAndTypes : Record::ClassWithId);
    out_.Write(id);
    if (!isNew) return out_.Write(first->second);
    WriteText(type.name);
    out_.Write(static_cast<int32_t>(type.members.size()));
    for (const Member& member : type.members) WriteText(member.name);
    for (const Member& member : type.members) out_.Write(member.type);
    // A separate pass, because the details come after all the type bytes.
    for (const Member& member : type.members) {
        if (member.type == BinaryType::Primitive) out_.Write(member.primitive);
        if (member.type != BinaryType::Class) continue;
        WriteText(std::string(member.elementClass) + "[]");
        out_.Write(kLibraryId);
    }
    out_.Write(kLibraryId);
}

void Writer::WriteText(std::string_view text) {
    size_t length = text.size();
    // 300 is written as 0xAC, its low seven bits with the top bit set, then 0x02.
    for (; length >= kLengthGoesOn; length >>= kLengthBits) {
        out_.Write(static_cast<uint8_t>(length | kLengthGoesOn));
    }
    out_.Write(static_cast<uint8_t>(length));
    out_.bytes += text;
}

}  // namespace nrbf

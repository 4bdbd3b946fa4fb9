#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "assets/config/Nrbf.h"
#include "engine/content/Bytes.h"

namespace nrbf {

/// Writes a tree of objects of one library. Each object is referred to where it belongs and written
/// later, so what a body uses must live until Finish.
class Writer {
public:
    /// Writes an instance's members in their declared order.
    using Body = std::function<void()>;

    Writer(std::string_view libraryName, const Class& rootClass, Body rootBody);

    /// The whole stream.
    std::string Finish();

    template <class T>
    void WritePrimitive(T value) {
        out_.Write(value);
    }
    /// An empty text is written as null.
    void WriteString(std::string_view text);
    void WriteStrings(const std::vector<std::string>& texts);
    /// `writeMembers` is called with the index of each element.
    void WriteInstances(const Class& type, size_t count, std::function<void(size_t)> writeMembers);

private:
    void Refer(std::function<void(int32_t id)> writeObject);
    void WriteClass(int32_t id, const Class& type);
    void WriteText(std::string_view text);

    engine::ByteWriter out_;
    int32_t lastId_;
    std::deque<Body> pending_;
    std::map<std::string_view, int32_t> classIds_;
};

}  // namespace nrbf

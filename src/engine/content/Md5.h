#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

inline constexpr size_t kMd5TextLength = 32;

/// The RFC 1321 digest as lower-case hexadecimal digits.
std::string Md5(std::string_view bytes);

/// The same digest, of bytes that come piece by piece.
class Md5Stream {
public:
    Md5Stream();
    ~Md5Stream();

    void Add(std::string_view bytes);
    /// Of all that has been added so far; more may follow.
    std::string Text() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine

/*
 * Computes MD5 digests with an OpenSSL context that Add feeds and Text reads out, turning failed
 * calls into exceptions.
 */
#include "engine/content/Md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace engine {
namespace {

void Require(int done) {
    if (!done) throw std::runtime_error("MD5 is not available");
}

}  // namespace

struct Md5Stream::State {
    ~State() { EVP_MD_CTX_free(context); }

    EVP_MD_CTX* context = EVP_MD_CTX_new();
};

std::string Md5(std::string_view bytes) {
    Md5Stream digest;
    digest.Add(bytes);
    return digest.Text();
}

Md5Stream::Md5Stream() : state_(std::make_unique<State>()) {
    // If this throws, `state_` already exists and frees the context.
    Require(state_->context && EVP_DigestInit_ex(state_->context, EVP_md5(), nullptr));
}

// Defined here because unique_ptr can delete a State only where the type is complete.
Md5Stream::~Md5Stream() = default;

void Md5Stream::Add(std::string_view bytes) {
    Require(EVP_DigestUpdate(state_->context, bytes.data(), bytes.size()));
}

std::string Md5Stream::Text() const {
    // The digest ends a context, so it ends a copy and this one can go on.
    const State copy;
    // Two digits stand for one byte, so 32 digits need 16 bytes.
    std::array<unsigned char, kMd5TextLength / 2> digest;
    Require(copy.context && EVP_MD_CTX_copy_ex(copy.context, state_->context) &&
            EVP_DigestFinal_ex(copy.context, digest.data(), nullptr));
    // The padding keeps leading zeros: byte 10 becomes "0a".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace engine

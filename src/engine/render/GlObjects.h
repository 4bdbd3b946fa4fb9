#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "engine/core/Maths.h"

// Owners of OpenGL objects. Each needs a GlWindow for as long as it lives.
namespace engine {

struct Bitmap;

/// A linked pair of shaders. Their sources leave out the version and precision lines.
class GlShader {
public:
    /// Throws with the compiler's message.
    GlShader(std::string_view vertexSource, std::string_view fragmentSource);
    GlShader(const GlShader&) = delete;
    ~GlShader();

    void Use() const;
    // These set a uniform of the shader in use; a name that it lacks is passed over.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, const Vec2& value) const;
    void Set(const char* name, const Vec3& value) const;
    void Set(const char* name, const Vec4& value) const { Set(name, std::span(&value, 1)); }
    void Set(const char* name, std::span<const Vec4> values) const;
    void Set(const char* name, const Mat4& value) const;

private:
    unsigned id_;
};

/// Vertices or indices in the driver's memory.
class GlBuffer {
public:
    enum class Holds { Vertices, Indices };
    enum class Changes { Never, EachFrame };

    explicit GlBuffer(Holds holds = Holds::Vertices, Changes changes = Changes::EachFrame);
    GlBuffer(const GlBuffer&) = delete;
    ~GlBuffer();

    void Bind() const;
    /// Binds it and replaces what it holds with the elements of a vector or array.
    template <class Range>
    void Upload(const Range& elements) {
        UploadBytes(std::as_bytes(std::span(elements)));
    }

private:
    void UploadBytes(std::span<const std::byte> bytes);

    unsigned id_ = 0, target_, usage_;
};

/// Says where a shader's inputs lie in buffers, and remembers the index buffer bound after it.
class GlVertexArray {
public:
    /// Bytes are read as fractions: from 0 to 1, or from -1 to 1 when signed.
    enum class Type { Float, Byte, SignedByte };

    struct Attribute {
        unsigned location;
        int count;
        Type type;
        size_t stride, offset;  // in bytes
        bool perInstance = false;
    };

    GlVertexArray();
    GlVertexArray(const GlVertexArray&) = delete;
    ~GlVertexArray();

    void Bind() const;
    /// Binds it too.
    void Attach(const GlBuffer& buffer, const Attribute& attribute);

private:
    unsigned id_ = 0;
};

/// A smoothly filtered RGBA picture that shaders can read.
class GlTexture {
public:
    /// A blank one, for Update to fill.
    explicit GlTexture(glm::ivec2 size);
    /// A pattern that repeats, from a picture and its halvings down to one pixel. The first row is at v = 0.
    explicit GlTexture(std::span<const Bitmap> mipmaps);
    GlTexture(const GlTexture&) = delete;
    ~GlTexture();

    void Bind() const;
    /// Binds it and replaces a rectangle of it with `pixels` of four bytes each.
    void Update(glm::ivec2 corner, glm::ivec2 size, const void* pixels);

private:
    GlTexture(int wrap, int minFilter);

    unsigned id_ = 0;
};

}  // namespace engine

/*
 * Gives each OpenGL object an owner that creates it in the constructor and deletes it in the
 * destructor. Shaders are compiled and linked in one go, while buffers, vertex arrays and textures
 * are filled through OpenGL's shared binding points. The methods that upload or attach therefore
 * bind their own object first and leave it bound, and uniforms go to whichever program was last
 * put to use.
 */
#include "engine/render/GlObjects.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>

#include "engine/graphics/Bitmap.h"

namespace engine {
namespace {

// GLSL ES wants the version line ahead of everything else, so the sources are appended to this.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";
constexpr int kLongestMessage = 2000;

/// Adds the compiler's complaints to `messages`.
void AttachShader(GLuint program, GLenum stage, std::string_view source, std::string& messages) {
    const GLuint shader = glCreateShader(stage);
    const std::string text = std::string(kPreamble).append(source);
    const char* characters = text.c_str();
    // No lengths are given, so the text has to end in a null. The std::string sees to that, as a
    // string_view need not.
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    char message[kLongestMessage] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    // A failed compilation is not told apart here: it makes the link fail, and the constructor
    // then throws with these messages.
    messages += message;
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lasts as long as the program
}

}  // namespace

GlShader::GlShader(std::string_view vertexSource, std::string_view fragmentSource) : id_(glCreateProgram()) {
    std::string messages;
    AttachShader(id_, GL_VERTEX_SHADER, vertexSource, messages);
    AttachShader(id_, GL_FRAGMENT_SHADER, fragmentSource, messages);
    glLinkProgram(id_);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked) return;
    char message[kLongestMessage] = "";
    glGetProgramInfoLog(id_, sizeof message, nullptr, message);
    // A constructor that throws gets no destructor call, so the program has to be deleted here,
    // once its log has been read.
    glDeleteProgram(id_);
    throw std::runtime_error("a shader does not compile: " + messages + message);
}

GlShader::~GlShader() {
    glDeleteProgram(id_);
}

void GlShader::Use() const {
    glUseProgram(id_);
}

void GlShader::Set(const char* name, int value) const {
    glUniform1i(glGetUniformLocation(id_, name), value);
}

void GlShader::Set(const char* name, float value) const {
    glUniform1f(glGetUniformLocation(id_, name), value);
}

void GlShader::Set(const char* name, const Vec2& value) const {
    glUniform2f(glGetUniformLocation(id_, name), value.x, value.y);
}

void GlShader::Set(const char* name, const Vec3& value) const {
    glUniform3f(glGetUniformLocation(id_, name), value.x, value.y, value.z);
}

void GlShader::Set(const char* name, std::span<const Vec4> values) const {
    glUniform4fv(glGetUniformLocation(id_, name), static_cast<GLsizei>(values.size()),
                 reinterpret_cast<const float*>(values.data()));
}

void GlShader::Set(const char* name, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(id_, name), 1, GL_FALSE, &value[0][0]);
}

GlBuffer::GlBuffer(Holds holds, Changes changes)
    : target_(holds == Holds::Vertices ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER),
      usage_(changes == Changes::Never ? GL_STATIC_DRAW : GL_STREAM_DRAW) {
    glGenBuffers(1, &id_);
}

GlBuffer::~GlBuffer() {
    glDeleteBuffers(1, &id_);
}

void GlBuffer::Bind() const {
    glBindBuffer(target_, id_);
}

// glBufferData allocates afresh, so the size may differ from that of the last upload. Binding an
// index buffer also records it in the vertex array that is bound at that moment.
void GlBuffer::UploadBytes(std::span<const std::byte> bytes) {
    Bind();
    glBufferData(target_, std::ssize(bytes), bytes.data(), usage_);
}

GlVertexArray::GlVertexArray() {
    glGenVertexArrays(1, &id_);
}

GlVertexArray::~GlVertexArray() {
    glDeleteVertexArrays(1, &id_);
}

void GlVertexArray::Bind() const {
    glBindVertexArray(id_);
}

void GlVertexArray::Attach(const GlBuffer& buffer, const Attribute& attribute) {
    // Indexed by the value of Type, so the two orders must agree.
    constexpr GLenum kTypes[] = {GL_FLOAT, GL_UNSIGNED_BYTE, GL_BYTE};
    Bind();
    buffer.Bind();
    glEnableVertexAttribArray(attribute.location);
    // The vertex array records the buffer bound at this call, which is why both are bound first.
    // With a buffer bound, the pointer argument is a byte offset into it.
    glVertexAttribPointer(attribute.location, attribute.count, kTypes[static_cast<int>(attribute.type)],
                          attribute.type != Type::Float, static_cast<GLsizei>(attribute.stride),
                          reinterpret_cast<const void*>(attribute.offset));
    glVertexAttribDivisor(attribute.location, attribute.perInstance);
}

GlTexture::GlTexture(int wrap, int minFilter) {
    glGenTextures(1, &id_);
    Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
}

GlTexture::GlTexture(glm::ivec2 size) : GlTexture(GL_CLAMP_TO_EDGE, GL_LINEAR) {
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
}

// Blending two mipmaps would double the cost of every pixel in software.
GlTexture::GlTexture(std::span<const Bitmap> mipmaps) : GlTexture(GL_REPEAT, GL_LINEAR_MIPMAP_NEAREST) {
    // The first picture fixes the storage for all levels, so there must be at least one, and each
    // later one must have half the size of the one before. A picture 512 pixels wide takes ten
    // levels to reach one pixel.
    const int levels = static_cast<int>(mipmaps.size());
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, mipmaps.front().width, mipmaps.front().height);
    for (int level = 0; level < levels; ++level) {
        const auto& [width, height, pixels] = mipmaps[level];
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &id_);
}

void GlTexture::Bind() const {
    glBindTexture(GL_TEXTURE_2D, id_);
}

void GlTexture::Update(glm::ivec2 corner, glm::ivec2 size, const void* pixels) {
    Bind();
    // Rows follow each other without gaps: at four bytes a pixel they already meet OpenGL's
    // default row alignment of four.
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace engine

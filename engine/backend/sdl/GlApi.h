/*
 * Builds a table of GL function pointers from one macro list, so that drawing code calls GL
 * through the table and the functions behind it can be swapped without touching a caller. Control
 * goes from the list to the struct's members, then to whatever fills them: a resolver, the
 * do-nothing set or the timing wrappers. The finished table is passed by const reference to the
 * device and the caches, which call through it for their whole lives. A table has to be filled
 * before a device is created from it, because creation already compiles programs and makes
 * textures through it.
 */
#pragma once
// The OpenGL 3.3 core entry points the renderer calls, as a table of function pointers. The
// window loads the real ones from its context; the benchmark swaps in a table that does nothing
// (the engine's own CPU time) or one that times every call (time spent inside the driver).

#include <GL/glcorearb.h>

#include <cstdint>
#include <string>

namespace engine::gl {

// Every function the renderer uses: X(return type, name without "gl", parameters, arguments).
#define CAVE_PAWS_GL_FUNCTIONS(X)                                                                            \
    X(void, ActiveTexture, (GLenum texture), (texture))                                                      \
    X(void, AttachShader, (GLuint program, GLuint shader), (program, shader))                                \
    X(void, BindAttribLocation, (GLuint program, GLuint index, const GLchar* name), (program, index, name))  \
    X(void, BindBuffer, (GLenum target, GLuint buffer), (target, buffer))                                    \
    X(void, BindFramebuffer, (GLenum target, GLuint framebuffer), (target, framebuffer))                     \
    X(void, BindRenderbuffer, (GLenum target, GLuint renderbuffer), (target, renderbuffer))                  \
    X(void, BindTexture, (GLenum target, GLuint texture), (target, texture))                                 \
    X(void, BindVertexArray, (GLuint array), (array))                                                        \
    X(void, BlendFunc, (GLenum sfactor, GLenum dfactor), (sfactor, dfactor))                                 \
    X(void, BlitFramebuffer,                                                                                 \
      (GLint srcX0, GLint srcY0, GLint srcX1, GLint srcY1, GLint dstX0, GLint dstY0, GLint dstX1,            \
       GLint dstY1, GLbitfield mask, GLenum filter),                                                         \
      (srcX0, srcY0, srcX1, srcY1, dstX0, dstY0, dstX1, dstY1, mask, filter))                                \
    X(void, BufferData, (GLenum target, GLsizeiptr size, const void* data, GLenum usage),                    \
      (target, size, data, usage))                                                                           \
    X(GLenum, CheckFramebufferStatus, (GLenum target), (target))                                             \
    X(void, Clear, (GLbitfield mask), (mask))                                                                \
    X(void, ClearColor, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha),                           \
      (red, green, blue, alpha))                                                                             \
    X(void, ClearDepth, (GLdouble depth), (depth))                                                           \
    X(void, CompileShader, (GLuint shader), (shader))                                                        \
    X(GLuint, CreateProgram, (void), ())                                                                     \
    X(GLuint, CreateShader, (GLenum type), (type))                                                           \
    X(void, CullFace, (GLenum mode), (mode))                                                                 \
    X(void, DeleteBuffers, (GLsizei n, const GLuint* buffers), (n, buffers))                                 \
    X(void, DeleteFramebuffers, (GLsizei n, const GLuint* framebuffers), (n, framebuffers))                  \
    X(void, DeleteProgram, (GLuint program), (program))                                                      \
    X(void, DeleteRenderbuffers, (GLsizei n, const GLuint* renderbuffers), (n, renderbuffers))               \
    X(void, DeleteShader, (GLuint shader), (shader))                                                         \
    X(void, DeleteTextures, (GLsizei n, const GLuint* textures), (n, textures))                              \
    X(void, DeleteVertexArrays, (GLsizei n, const GLuint* arrays), (n, arrays))                              \
    X(void, DepthFunc, (GLenum func), (func))                                                                \
    X(void, DepthMask, (GLboolean flag), (flag))                                                             \
    X(void, Disable, (GLenum cap), (cap))                                                                    \
    X(void, DrawArrays, (GLenum mode, GLint first, GLsizei count), (mode, first, count))                     \
    X(void, DrawElements, (GLenum mode, GLsizei count, GLenum type, const void* indices),                    \
      (mode, count, type, indices))                                                                          \
    X(void, Enable, (GLenum cap), (cap))                                                                     \
    X(void, EnableVertexAttribArray, (GLuint index), (index))                                                \
    X(void, FramebufferRenderbuffer,                                                                         \
      (GLenum target, GLenum attachment, GLenum renderbuffertarget, GLuint renderbuffer),                    \
      (target, attachment, renderbuffertarget, renderbuffer))                                                \
    X(void, FramebufferTexture2D,                                                                            \
      (GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level),                     \
      (target, attachment, textarget, texture, level))                                                       \
    X(void, Finish, (void), ())                                                                              \
    X(void, FrontFace, (GLenum mode), (mode))                                                                \
    X(void, GenBuffers, (GLsizei n, GLuint * buffers), (n, buffers))                                         \
    X(void, GenerateMipmap, (GLenum target), (target))                                                       \
    X(void, GenFramebuffers, (GLsizei n, GLuint * framebuffers), (n, framebuffers))                          \
    X(void, GenRenderbuffers, (GLsizei n, GLuint * renderbuffers), (n, renderbuffers))                       \
    X(void, GenTextures, (GLsizei n, GLuint * textures), (n, textures))                                      \
    X(void, GenVertexArrays, (GLsizei n, GLuint * arrays), (n, arrays))                                      \
    X(GLenum, GetError, (void), ())                                                                          \
    X(void, GetIntegerv, (GLenum pname, GLint * data), (pname, data))                                        \
    X(void, GetProgramInfoLog, (GLuint program, GLsizei bufSize, GLsizei * length, GLchar * infoLog),        \
      (program, bufSize, length, infoLog))                                                                   \
    X(void, GetProgramiv, (GLuint program, GLenum pname, GLint * params), (program, pname, params))          \
    X(void, GetShaderInfoLog, (GLuint shader, GLsizei bufSize, GLsizei * length, GLchar * infoLog),          \
      (shader, bufSize, length, infoLog))                                                                    \
    X(void, GetShaderiv, (GLuint shader, GLenum pname, GLint * params), (shader, pname, params))             \
    X(const GLubyte*, GetString, (GLenum name), (name))                                                      \
    X(GLint, GetUniformLocation, (GLuint program, const GLchar* name), (program, name))                      \
    X(void, LinkProgram, (GLuint program), (program))                                                        \
    X(void, PixelStorei, (GLenum pname, GLint param), (pname, param))                                        \
    X(void, ReadBuffer, (GLenum src), (src))                                                                 \
    X(void, ReadPixels,                                                                                      \
      (GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels),           \
      (x, y, width, height, format, type, pixels))                                                           \
    X(void, RenderbufferStorageMultisample,                                                                  \
      (GLenum target, GLsizei samples, GLenum internalformat, GLsizei width, GLsizei height),                \
      (target, samples, internalformat, width, height))                                                      \
    X(void, ShaderSource, (GLuint shader, GLsizei count, const GLchar* const* string, const GLint* length),  \
      (shader, count, string, length))                                                                       \
    X(void, TexImage2D,                                                                                      \
      (GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height, GLint border,        \
       GLenum format, GLenum type, const void* pixels),                                                      \
      (target, level, internalformat, width, height, border, format, type, pixels))                          \
    X(void, TexParameteri, (GLenum target, GLenum pname, GLint param), (target, pname, param))               \
    X(void, Uniform1f, (GLint location, GLfloat v0), (location, v0))                                         \
    X(void, Uniform1i, (GLint location, GLint v0), (location, v0))                                           \
    X(void, Uniform2f, (GLint location, GLfloat v0, GLfloat v1), (location, v0, v1))                         \
    X(void, Uniform3f, (GLint location, GLfloat v0, GLfloat v1, GLfloat v2), (location, v0, v1, v2))         \
    X(void, Uniform3i, (GLint location, GLint v0, GLint v1, GLint v2), (location, v0, v1, v2))               \
    X(void, Uniform4f, (GLint location, GLfloat v0, GLfloat v1, GLfloat v2, GLfloat v3),                     \
      (location, v0, v1, v2, v3))                                                                            \
    X(void, UniformMatrix3fv, (GLint location, GLsizei count, GLboolean transpose, const GLfloat* value),    \
      (location, count, transpose, value))                                                                   \
    X(void, UniformMatrix4fv, (GLint location, GLsizei count, GLboolean transpose, const GLfloat* value),    \
      (location, count, transpose, value))                                                                   \
    X(void, UseProgram, (GLuint program), (program))                                                         \
    X(void, VertexAttribPointer,                                                                             \
      (GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride, const void* pointer),    \
      (index, size, type, normalized, stride, pointer))                                                      \
    X(void, Viewport, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))

// Resolves a GL function by name (SDL_GL_GetProcAddress in the window).
using ProcResolver = void* (*)(const char* name);

// A default-built table holds null in every entry, so calling through it before it is filled jumps
// to address zero. GlMeshCache and GlTextureCache keep a reference instead of a copy, and their
// destructors still call the Delete functions, so the table must outlive them. Code using the
// table reads object name 0 as "not made yet": a replacement table whose Gen functions wrote 0
// would make the caches upload on every Get. Leaving the output of GetIntegerv untouched is fine
// for the sample limit, since GlDevice::Create starts that value at 1.
struct GlApi {
// Turns a list row into one member. X(void, CullFace, (GLenum mode), (mode)) becomes
// void(APIENTRY* CullFace)(GLenum mode) = nullptr. Parameters stay wrapped in their own
// parentheses, which lets a row with several commas pass as a single macro argument and then serve
// directly as the parameter list. The args column goes unused here; it suits an expansion that
// forwards a call, where the names are needed without their types. APIENTRY carries the platform's
// calling convention, and a pointer declared without it could corrupt the stack on 32-bit Windows.
#define CAVE_PAWS_GL_MEMBER(ret, name, params, args) ret(APIENTRY* name) params = nullptr;
    // A new GL function needs a row in the list and then appears here as a member, as it does in
    // any other expansion of the same list. The row must repeat the signature from the GL header
    // exactly: a resolver returns a bare void*, so the compiler cannot notice a wrong parameter
    // type and the mistake would show up as a bad call at run time. Members drop the gl prefix, so
    // BindBuffer corresponds to the driver's glBindBuffer. The helper macro is undefined right
    // after use to keep it out of including files, while the list itself stays defined.
    CAVE_PAWS_GL_FUNCTIONS(CAVE_PAWS_GL_MEMBER)
#undef CAVE_PAWS_GL_MEMBER

    // Fills every entry from the current context; false with the first missing name in `missing`.
    bool Load(ProcResolver resolve, std::string& missing);
    // A table whose functions do nothing but hand out object names and report success, so the
    // renderer runs its whole CPU path without a context.
    static GlApi Null();
};

// Time spent inside timed GL calls, summed since the last reset.
struct GlCallTimer {
    // Wall time of the calls themselves, not of the work on the GPU. GL may queue a command and
    // return, so a DrawElements can look cheap while a later Finish or ReadPixels pays for the
    // wait. With 3,000,000 ns over 1,500 calls the mean is 2,000 ns per call. The field is a plain
    // integer, so reading it on one thread while another makes timed calls is a data race. The
    // timer belongs to the caller and has to live as long as calls are made through the table that
    // adds to it.
    std::uint64_t nanoseconds = 0;
    // Counts GL calls, not draws. An item drawn by GlDevice::DrawItem with its program, texture
    // and vertex array already bound costs four: colour, model matrix, normal matrix and
    // DrawElements. Switching all three bindings as well makes it seven, which is what the tracked
    // bindings save. Check for zero before dividing by it, as a fresh timer has made no calls.
    // Reset both fields together, for instance by assigning GlCallTimer{}, or the mean mixes two
    // periods.
    std::uint64_t calls = 0;
};

// A table whose every function times the call to `real` into `timer`; one timed table at a time
// (the wrappers keep the real table in a process-wide slot).
GlApi TimedGlApi(const GlApi& real, GlCallTimer& timer);

} // namespace engine::gl

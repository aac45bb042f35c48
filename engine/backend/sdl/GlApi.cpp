/*
 * Fills a table of OpenGL function pointers in one of three ways: from the driver, with functions
 * that do next to nothing, or with wrappers that time the calls of another table. Each way defines
 * a macro and has the shared function list expand it once per entry, so a function added to the
 * list reaches all three. The wrappers read one file-wide table and timer, so a later TimedGlApi
 * call redirects the earlier wrappers as well.
 */
#include "engine/backend/sdl/GlApi.h"

#include <chrono>

namespace engine::gl {

bool GlApi::Load(ProcResolver resolve, std::string& missing) {
// The name gets the gl prefix, so GenBuffers is looked up as glGenBuffers. The first one that does
// not resolve ends the load; entries before it stay filled, so a false result leaves the table
// partly loaded.
#define CAVE_PAWS_GL_LOAD(ret, name, params, args)                                                           \
    name = reinterpret_cast<ret(APIENTRY*) params>(resolve("gl" #name));                                     \
    if (!name) {                                                                                             \
        missing = "gl" #name;                                                                                \
        return false;                                                                                        \
    }
    CAVE_PAWS_GL_FUNCTIONS(CAVE_PAWS_GL_LOAD)
#undef CAVE_PAWS_GL_LOAD
    return true;
}

namespace {

// Object names handed out by the null table; never zero, so the renderer treats them as made.
GLuint NextNullName() {
    // One counter serves every kind of object: if three textures get 1, 2 and 3, the next program
    // gets 4.
    static GLuint next = 0;
    return ++next;
}

void APIENTRY NullGenNames(GLsizei n, GLuint* names) {
    for (GLsizei i = 0; i < n; ++i)
        names[i] = NextNullName();
}

void APIENTRY NullGetIntegerv(GLenum pname, GLint* data) {
    *data = pname == GL_MAX_SAMPLES ? 4 : 0;
}

// Lets compile and link checks pass, with no log to fetch.
void APIENTRY NullGetStatus(GLuint, GLenum pname, GLint* params) {
    *params = pname == GL_INFO_LOG_LENGTH ? 0 : GL_TRUE;
}

const GLubyte* APIENTRY NullGetString(GLenum) {
    return reinterpret_cast<const GLubyte*>("null");
}

// File-wide because a plain function pointer carries no context. The timer is held by pointer and
// must outlive the calls made through the timed table.
GlCallTimer* g_timer = nullptr;
GlApi g_timedReal;

// Times one call; the clock is read outside the driver so only the call itself is counted.
struct TimedScope {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    ~TimedScope() {
        g_timer->nanoseconds += static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
                .count());
        ++g_timer->calls;
    }
};

// scope is destroyed after the call in the return statement has finished, so the whole call is
// counted; returning the expression directly also works for void functions.
#define CAVE_PAWS_GL_TIMED(ret, name, params, args)                                                          \
    ret APIENTRY Timed##name params {                                                                        \
        TimedScope scope;                                                                                    \
        return g_timedReal.name args;                                                                        \
    }
CAVE_PAWS_GL_FUNCTIONS(CAVE_PAWS_GL_TIMED)
#undef CAVE_PAWS_GL_TIMED

} // namespace

GlApi GlApi::Null() {
    GlApi api;
// Doing nothing is the point: the parameters go unread.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define CAVE_PAWS_GL_NULL(ret, name, params, args)                                                           \
    api.name = [] params -> ret {                                                                            \
        using Result = ret;                                                                                  \
        return Result();                                                                                     \
    };
    // Gives each entry a default that returns zero or nothing. The assignments below replace some
    // of these, so they have to stay after this line; a zero name or framebuffer status, for one,
    // would read as failure.
    CAVE_PAWS_GL_FUNCTIONS(CAVE_PAWS_GL_NULL)
#undef CAVE_PAWS_GL_NULL
#pragma GCC diagnostic pop
    api.GenBuffers = NullGenNames;
    api.GenFramebuffers = NullGenNames;
    api.GenRenderbuffers = NullGenNames;
    api.GenTextures = NullGenNames;
    api.GenVertexArrays = NullGenNames;
    api.CreateProgram = [] { return NextNullName(); };
    api.CreateShader = [](GLenum) { return NextNullName(); };
    api.CheckFramebufferStatus = [](GLenum) -> GLenum { return GL_FRAMEBUFFER_COMPLETE; };
    api.GetIntegerv = NullGetIntegerv;
    api.GetShaderiv = NullGetStatus;
    api.GetProgramiv = NullGetStatus;
    api.GetString = NullGetString;
    return api;
}

GlApi TimedGlApi(const GlApi& real, GlCallTimer& timer) {
    // Copied before the wrappers are handed out, so the result may be assigned over real. It must
    // not be a timed table already, or its wrappers would call themselves without end.
    g_timedReal = real;
    g_timer = &timer;
    GlApi api;
#define CAVE_PAWS_GL_WRAP(ret, name, params, args) api.name = Timed##name;
    CAVE_PAWS_GL_FUNCTIONS(CAVE_PAWS_GL_WRAP)
#undef CAVE_PAWS_GL_WRAP
    return api;
}

} // namespace engine::gl

/*
 * Holds the GLSL text of the renderer's programs as strings and turns it into linked GL programs.
 * BuildPrograms joins the strings into a vertex and a fragment shader per program, links them
 * through Link and Compile, and records uniform locations for the drawing code. The first failure
 * stops it, with the driver's message in `error`. Texture units are fixed here once, so drawing
 * code has to bind its textures to those units. A current GL context is needed throughout, and
 * DeletePrograms releases what was built, even after a build that stopped halfway.
 */
#include "engine/backend/sdl/GlPrograms.h"

#include <vector>

namespace engine::gl {

namespace {

// GLSL wants #version ahead of everything but blanks and comments, so this comes first in each
// list of parts. As a string of its own, it lets a #define be slipped in before the shader body.
constexpr const char* Version = "#version 330 core\n";

// Shared by the four scene programs; OUTLINE and VERTEX_FOG switch in the parts that only one of
// them needs. uFog holds the start distance, the end distance and an on switch: with 10, 50 and 1,
// a corner 30 units away gives vVisible (50 - 30) / 40 = 0.5. Uniforms also declared in
// SceneFragmentCommon must keep the same type there, or linking fails. vNormal leaves at whatever
// length the matrix gives it.
constexpr const char* SceneVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform float uOutlineWidth;
#ifdef VERTEX_FOG
uniform vec3 uCameraPosition;
uniform vec3 uFog;
out float vVisible;
#endif
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUV;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 normal = uNormalMatrix * aNormal;
#ifdef OUTLINE
    // The hull grows along the world normal, so the width stays in world units under any scale.
    float len = length(normal);
    if (len > 1e-6) world.xyz += normal / len * uOutlineWidth;
#endif
    vWorldPosition = world.xyz;
    vNormal = normal;
    vUV = aUV;
    vColor = aColor;
#ifdef VERTEX_FOG
    // Glows and sparkles are small beside the fog's depth: how much of them shows is worked out
    // at their corners, which spares a software rasterizer a square root per blended pixel.
    float distance = length(world.xyz - uCameraPosition);
    vVisible = uFog.z < 0.5 ? 1.0 : clamp((uFog.y - distance) / max(uFog.y - uFog.x, 1e-4), 0.0, 1.0);
#endif
    gl_Position = uViewProjection * world;
}
)";

// Linear distance fog shared by every scene program.
constexpr const char* SceneFragmentCommon = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUV;
in vec4 vColor;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec3 uFog;
uniform vec4 uColor;
uniform sampler2D uBaseMap;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
layout(location = 0) out vec4 oColor;
vec3 ApplyFog(vec3 color) {
    if (uFog.z < 0.5) return color;
    float distance = length(vWorldPosition - uCameraPosition);
    float visible = clamp((uFog.y - distance) / max(uFog.y - uFog.x, 1e-4), 0.0, 1.0);
    return mix(uFogColor, color, visible);
}
)";

// The normal is brought to unit length per pixel, since scaling and interpolation both change its
// length; a zero normal gets ambient light only. uLightDirection points towards the light and is
// used as it comes, so it has to be of unit length. With ambient 0.2, light 1.0 and a normal 60
// degrees off the light, diffuse is 0.5 and the base colour is scaled by 0.7. Fog comes after
// lighting, so far surfaces end at exactly the fog colour.
constexpr const char* LitFragment = R"(
void main() {
    vec4 base = uColor * vColor * texture(uBaseMap, vUV);
    float len = length(vNormal);
    float diffuse = len > 1e-6 ? max(dot(vNormal / len, uLightDirection), 0.0) : 0.0;
    vec3 lit = base.rgb * (uAmbient + uLightColor * diffuse);
    oColor = vec4(ApplyFog(lit), base.a);
}
)";

// The light uniforms are declared in the common part but unused here, so their locations can be
// -1; GL silently ignores values set at -1.
constexpr const char* UnlitFragment = R"(
void main() {
    vec4 base = uColor * vColor * texture(uBaseMap, vUV);
    oColor = vec4(ApplyFog(base.rgb), base.a);
}
)";

// Additive surfaces fade out in fog rather than turning fog-coloured.
constexpr const char* AdditiveFragment = R"(
in float vVisible;
void main() {
    vec4 base = uColor * vColor * texture(uBaseMap, vUV);
    oColor = vec4(base.rgb * vVisible, base.a);
}
)";

// Only the rgb of uColor counts: alpha is written as 1 whatever the colour's own alpha is, and
// neither vertex colours nor the texture play a part.
constexpr const char* OutlineFragment = R"(
void main() {
    oColor = vec4(ApplyFog(uColor.rgb), 1.0);
}
)";

// One triangle covering the screen, made from the vertex index (no buffers).
constexpr const char* FullScreenVertex = R"(
out vec2 vUV;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUV = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The scene blurred once at half its size, at the largest radius depth of field uses: each tap
// is a bilinear read, so at half size it already averages four of the scene's pixels, and a
// quarter of the pixels pay for the taps.
constexpr const char* BlurFragment = R"(
in vec2 vUV;
uniform sampler2D uScene;
uniform vec2 uTexel;
layout(location = 0) out vec4 oColor;
// Every 45 degrees, on the full radius and on half of it in turn: worked out once here, since a
// software rasterizer pays for a sine and a cosine per tap and pixel.
const vec2 Taps[8] = vec2[8](
    vec2(1.0, 0.0), vec2(0.3535534, 0.3535534), vec2(0.0, 1.0), vec2(-0.3535534, 0.3535534),
    vec2(-1.0, 0.0), vec2(-0.3535534, -0.3535534), vec2(0.0, -1.0), vec2(0.3535534, -0.3535534));
void main() {
    vec3 sum = texture(uScene, vUV).rgb;
    vec2 scale = 6.0 * uTexel;
    for (int i = 0; i < 8; ++i)
        sum += texture(uScene, vUV + Taps[i] * scale).rgb;
    oColor = vec4(sum / 9.0, 1.0);
}
)";

// ViewDistance undoes a perspective projection: uFocus.z and .w are the near and far planes, depth
// 0 gives near and depth 1 gives far. With planes at 1 and 100, depth 0.5 is only 200 / 101, about
// 1.98 units away. uFocus.x is the focus distance and .y the strength: focus 10, strength 2 and a
// pixel at 12 give 0.2 * 2 = 0.4, so 40% of the blurred copy. Exposure multiplies after the mix,
// so both inputs must still be unexposed.
constexpr const char* CompositeFragment = R"(
in vec2 vUV;
uniform sampler2D uScene;
uniform sampler2D uDepth;
uniform sampler2D uBlurred;
uniform float uExposure;
uniform int uDepthOfField;
uniform vec4 uFocus;
uniform ivec3 uSceneSize; // width, height, and whether it matches the picture's size
layout(location = 0) out vec4 oColor;
float ViewDistance(ivec2 at) {
    float z = texelFetch(uDepth, at, 0).r * 2.0 - 1.0;
    float n = uFocus.z;
    float f = uFocus.w;
    return 2.0 * n * f / (f + n - z * (f - n));
}
void main() {
    // At the picture's own size every pixel reads its own texel: a software rasterizer fetches it
    // far faster than it filters.
    ivec2 at = uSceneSize.z != 0 ? ivec2(gl_FragCoord.xy) : ivec2(vUV * vec2(uSceneSize.xy));
    vec3 color = uSceneSize.z != 0 ? texelFetch(uScene, at, 0).rgb : texture(uScene, vUV).rgb;
    if (uDepthOfField != 0) {
        float distance = ViewDistance(at);
        float blur = clamp(abs(distance - uFocus.x) / max(uFocus.x, 1e-3) * uFocus.y, 0.0, 1.0);
        // The farther from the focus plane, the more of the blurred copy; a pixel in focus keeps
        // its own colour exactly.
        if (blur > 0.01) color = mix(color, texture(uBlurred, vUV).rgb, blur);
    }
    oColor = vec4(color * uExposure, 1.0);
}
)";

// Each effect is skipped at zero. Pixelation 1 makes blocks of 16 pixels, each sampled at its
// centre, and comes first so that the bands follow the blocks. At intensity 0.5 the threshold is
// 0.8, so about a fifth of the 24 bands jump, by at most 0.05 of the width. Shifted coordinates
// can leave 0 to 1, where the source texture's wrap mode decides the colour. Scan lines use the
// untouched vUV, so pixelation does not break them up.
constexpr const char* GlitchFragment = R"(
in vec2 vUV;
uniform sampler2D uSource;
uniform vec2 uSize;
uniform float uIntensity;
uniform float uScanLines;
uniform float uPixelation;
uniform float uTime;
layout(location = 0) out vec4 oColor;
float Hash(float n) { return fract(sin(n) * 43758.5453); }
void main() {
    vec2 uv = vUV;
    if (uPixelation > 0.0) {
        vec2 blocks = uSize / mix(1.0, 16.0, clamp(uPixelation, 0.0, 1.0));
        uv = (floor(uv * blocks) + 0.5) / blocks;
    }
    vec3 color;
    if (uIntensity > 0.0) {
        // Some horizontal bands jump sideways for a moment, and the channels drift apart.
        float tick = floor(uTime * 12.0);
        float band = floor(uv.y * 24.0);
        float jumps = step(1.0 - 0.4 * clamp(uIntensity, 0.0, 1.0), Hash(band * 13.1 + tick));
        uv.x += jumps * (Hash(band + tick * 7.3) - 0.5) * 0.2 * uIntensity;
        float split = 0.01 * uIntensity;
        color = vec3(texture(uSource, uv + vec2(split, 0.0)).r, texture(uSource, uv).g,
                     texture(uSource, uv - vec2(split, 0.0)).b);
    } else {
        color = texture(uSource, uv).rgb;
    }
    if (uScanLines > 0.0) {
        // Eight dark lines over the picture's height per unit, scrolling slowly.
        float lines = uScanLines * 8.0;
        float wave = 0.5 + 0.5 * sin((vUV.y + uTime * 0.05) * lines * 6.2831853);
        color *= 1.0 - 0.35 * wave;
    }
    oColor = vec4(color, 1.0);
}
)";

// Window pixels to clip space come from the projection; colours arrive straight and leave
// premultiplied, so blending with (1, 1 - alpha) keeps the picture's alpha at one.
constexpr const char* OverlayVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// The clip works as a scissor test would: pixels whose centres fall outside are left alone.
constexpr const char* OverlayFragment = R"(
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uClip;
layout(location = 0) out vec4 oColor;
void main() {
    vec2 at = gl_FragCoord.xy;
    if (at.x < uClip.x || at.y < uClip.y || at.x >= uClip.z || at.y >= uClip.w) discard;
    vec4 color = texture(uTexture, vUV) * vColor;
    oColor = vec4(color.rgb * color.a, color.a);
}
)";

// The driver's message for a shader or a program, read with the matching pair of calls.
template <class GetLength, class GetLog>
std::string InfoLog(GLuint object, GetLength getLength, GetLog getLog) {
    // The reported length counts the closing null and is 0 when there is no log; the one-byte
    // minimum then yields an empty string.
    GLint length = 0;
    getLength(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    getLog(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
    // Going through c_str drops the closing null, which would otherwise become part of the
    // message.
    return std::string(log.c_str());
}

// Compiles `parts` joined in order; the null lengths tell GL that each part ends at its null
// character. The caller owns the shader returned; on failure it is deleted here and 0 comes back.
GLuint Compile(const GlApi& gl, GLenum type, const std::vector<const char*>& parts, std::string& error) {
    GLuint shader = gl.CreateShader(type);
    gl.ShaderSource(shader, static_cast<GLsizei>(parts.size()), parts.data(), nullptr);
    gl.CompileShader(shader);
    GLint ok = GL_FALSE;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log belongs to the shader, so it has to be read before the delete.
        error = "shader compile failed: " + InfoLog(shader, gl.GetShaderiv, gl.GetShaderInfoLog);
        gl.DeleteShader(shader);
        return 0;
    }
    return shader;
}

// Returns a program the caller owns, or 0 with the reason in `error`; no shader object is left
// behind on either path.
GLuint Link(const GlApi& gl, const std::vector<const char*>& vertex, const std::vector<const char*>& fragment,
            std::string& error) {
    GLuint vs = Compile(gl, GL_VERTEX_SHADER, vertex, error);
    if (!vs) return 0;
    GLuint fs = Compile(gl, GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        gl.DeleteShader(vs);
        return 0;
    }
    GLuint program = gl.CreateProgram();
    gl.AttachShader(program, vs);
    gl.AttachShader(program, fs);
    gl.LinkProgram(program);
    // A shader deleted while attached is only marked, and goes away with the program, so the
    // program's id is the only handle to keep.
    gl.DeleteShader(vs);
    gl.DeleteShader(fs);
    GLint ok = GL_FALSE;
    gl.GetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "shader link failed: " + InfoLog(program, gl.GetProgramiv, gl.GetProgramInfoLog);
        gl.DeleteProgram(program);
        return 0;
    }
    return program;
}

// Builds one scene program. `define` reaches the vertex shader only, and may be empty.
bool BuildScene(const GlApi& gl, const char* fragment, const char* define, SceneProgram& out,
                std::string& error) {
    // SceneFragmentCommon goes before `fragment` because GLSL needs ApplyFog and the uniforms
    // declared before they are used.
    out.id = Link(gl, {Version, define, SceneVertex}, {Version, SceneFragmentCommon, fragment}, error);
    if (!out.id) return false;
    // Names must match the GLSL exactly: a misspelt one gives -1 just as an unused one does, with
    // no error.
    auto at = [&](const char* name) { return gl.GetUniformLocation(out.id, name); };
    out.viewProjection = at("uViewProjection");
    out.model = at("uModel");
    out.normalMatrix = at("uNormalMatrix");
    out.cameraPosition = at("uCameraPosition");
    out.lightDirection = at("uLightDirection");
    out.lightColor = at("uLightColor");
    out.ambient = at("uAmbient");
    out.fogColor = at("uFogColor");
    out.fog = at("uFog");
    out.color = at("uColor");
    out.baseMap = at("uBaseMap");
    out.outlineWidth = at("uOutlineWidth");
    // Uniform1i writes to the program in use, so this one is made current first; the value then
    // stays with the program.
    gl.UseProgram(out.id);
    gl.Uniform1i(out.baseMap, 0);
    return true;
}

} // namespace

// On failure, programs already built keep their ids in `out`, so the caller can hand it to
// DeletePrograms.
bool BuildPrograms(const GlApi& gl, Programs& out, std::string& error) {
    if (!BuildScene(gl, LitFragment, "", out.lit, error)) return false;
    if (!BuildScene(gl, UnlitFragment, "", out.unlit, error)) return false;
    // AdditiveFragment reads vVisible, which the vertex shader writes only under VERTEX_FOG;
    // without the define, linking fails.
    if (!BuildScene(gl, AdditiveFragment, "#define VERTEX_FOG\n", out.additive, error)) return false;
    if (!BuildScene(gl, OutlineFragment, "#define OUTLINE\n", out.outline, error)) return false;

    out.composite.id = Link(gl, {Version, FullScreenVertex}, {Version, CompositeFragment}, error);
    if (!out.composite.id) return false;
    auto& c = out.composite;
    c.scene = gl.GetUniformLocation(c.id, "uScene");
    c.depth = gl.GetUniformLocation(c.id, "uDepth");
    c.exposure = gl.GetUniformLocation(c.id, "uExposure");
    c.depthOfField = gl.GetUniformLocation(c.id, "uDepthOfField");
    c.focus = gl.GetUniformLocation(c.id, "uFocus");
    c.blurred = gl.GetUniformLocation(c.id, "uBlurred");
    c.sceneSize = gl.GetUniformLocation(c.id, "uSceneSize");
    gl.UseProgram(c.id);
    // Samplers start at unit 0, so without distinct units the depth and blurred reads would both
    // sample the scene.
    gl.Uniform1i(c.scene, 0);
    gl.Uniform1i(c.depth, 1);
    gl.Uniform1i(c.blurred, 2);

    out.blur.id = Link(gl, {Version, FullScreenVertex}, {Version, BlurFragment}, error);
    if (!out.blur.id) return false;
    out.blur.texel = gl.GetUniformLocation(out.blur.id, "uTexel");
    gl.UseProgram(out.blur.id);
    // This location is not stored, as the unit is never changed again.
    gl.Uniform1i(gl.GetUniformLocation(out.blur.id, "uScene"), 0);

    out.glitch.id = Link(gl, {Version, FullScreenVertex}, {Version, GlitchFragment}, error);
    if (!out.glitch.id) return false;
    auto& g = out.glitch;
    g.source = gl.GetUniformLocation(g.id, "uSource");
    g.size = gl.GetUniformLocation(g.id, "uSize");
    g.intensity = gl.GetUniformLocation(g.id, "uIntensity");
    g.scanLines = gl.GetUniformLocation(g.id, "uScanLines");
    g.pixelation = gl.GetUniformLocation(g.id, "uPixelation");
    g.time = gl.GetUniformLocation(g.id, "uTime");
    gl.UseProgram(g.id);
    gl.Uniform1i(g.source, 0);

    out.overlay.id = Link(gl, {Version, OverlayVertex}, {Version, OverlayFragment}, error);
    if (!out.overlay.id) return false;
    auto& o = out.overlay;
    o.projection = gl.GetUniformLocation(o.id, "uProjection");
    // uClip is left, bottom, right, top in gl_FragCoord pixels, with y growing upwards. A span of
    // 10 to 20 keeps the centres 10.5 to 19.5, ten pixels.
    o.clip = gl.GetUniformLocation(o.id, "uClip");
    o.texture = gl.GetUniformLocation(o.id, "uTexture");
    gl.UseProgram(o.id);
    gl.Uniform1i(o.texture, 0);
    // Leaves no program in use, in line with the 0 that GlDevice's _boundProgram starts from.
    gl.UseProgram(0);
    return true;
}

// An id of 0 marks a program that was not built and is skipped.
void DeletePrograms(const GlApi& gl, Programs& programs) {
    for (GLuint id : {programs.lit.id, programs.unlit.id, programs.additive.id, programs.outline.id,
                      programs.composite.id, programs.blur.id, programs.glitch.id, programs.overlay.id})
        if (id) gl.DeleteProgram(id);
    // Forgets the deleted ids and their locations, since GL may give the same names to new
    // programs.
    programs = Programs{};
}

} // namespace engine::gl

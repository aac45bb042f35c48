#pragma once
// The running render components (enabled, on an active object), one list per kind in the order
// they were enabled. Each component joins its list in its enable step and leaves it in its
// disable step, so the renderer and the camera look-ups read these lists instead of walking the
// scene. One set per process (there is one world at a time); main thread only.

#include "engine/core/ComponentList.h"

namespace engine::render {

class Camera;
class DecalProjector;
class Light;
class ModelRenderer;
class ParticleSystem;
class PostProcessVolume;
class SceneLighting;
class ScreenGlitch;

struct RenderLists {
    ComponentList<Camera> cameras;
    ComponentList<Light> lights;
    ComponentList<SceneLighting> lightings;
    ComponentList<ModelRenderer> renderers;
    ComponentList<ParticleSystem> particleSystems;
    ComponentList<DecalProjector> decals;
    ComponentList<PostProcessVolume> volumes;
    ComponentList<ScreenGlitch> glitches;

    // The process's lists.
    static RenderLists& Running();
};

} // namespace engine::render

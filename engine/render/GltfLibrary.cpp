// tinygltf's implementation, compiled once for the whole engine and the tools that link it.
#define TINYGLTF_IMPLEMENTATION
#include "engine/render/GltfInclude.h"

#pragma once
// tinygltf as every file of the model tools includes it: without its image code (the models
// carry no pictures) so the class looks the same everywhere it is used. GlbWriter.cpp holds the
// implementation.

#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>

#pragma once
// The one way engine code includes tinygltf, so every file sees it configured alike. Only .cpp
// files include this (the header is large; engine headers stay free of it). Pictures are not
// decoded by tinygltf: the importer hands them to the engine's texture loader, and files we
// write keep their pictures as they are given.

#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <tiny_gltf.h>
#pragma GCC diagnostic pop

#pragma once
// Writing registered values as JSON, in two forms:
// - typed: every record and list carries its type name; records are {"$type": "Name, CavePaws",
//   fields...} and lists {"$type": "Engine.List<...>, CavePaws", "$values": [...]};
// - plain: no type names, lists as arrays (the form that other readers map by member name).
// Enumerations are integers; floats are the shortest text that reads back to the same float;
// references to scene objects are written as null (they are never saved); assets as
// {"$asset": address}.

#include "engine/reflect/ValueType.h"
#include "engine/serialize/Json.h"

#include <string>

namespace engine::serialize {

// The typed JSON of a value of the given shape.
Json ToTypedJson(const reflect::ValueType& type, const void* value);
// The typed JSON of a value.
template <class T> Json ToTypedJson(const T& value) {
    return ToTypedJson(reflect::ShapeOf<T>(), &value);
}

// The plain JSON of a value of the given shape.
Json ToPlainJson(const reflect::ValueType& type, const void* value);
// The plain JSON of a value.
template <class T> Json ToPlainJson(const T& value) {
    return ToPlainJson(reflect::ShapeOf<T>(), &value);
}

// A float as the JSON number whose text is its shortest round-trip form (0.1f writes 0.1).
Json FloatJson(float value);
// "Name, CavePaws": a type name with the module, as "$type" members hold it.
std::string QualifiedTypeName(const std::string& typeName);
// The text of a value indented by two blanks per level, one member per line.
std::string WriteIndented(const Json& value);

} // namespace engine::serialize

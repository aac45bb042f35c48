#pragma once
// Reading JSON into registered values. Two uses share it:
// - the plain mapping (save data, data assets): an object fills a record member by member,
//   unknown members are ignored and missing ones keep their values;
// - content (scenes, templates): unknown members are errors, and references to objects,
//   components and assets go to the loader's hooks.
// Numbers convert only when they fit: a value out of a 32-bit integer's range fails instead of
// wrapping; integers written signed or unsigned read alike. A list also reads from the typed
// {"$type", "$values"} form.

#include "engine/reflect/Reflect.h"
#include "engine/serialize/Json.h"

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::serialize {

// A value that could not be read: where (a JSON pointer such as "/objects/0/speed") and why.
class ReadError : public std::runtime_error {
public:
    ReadError(std::string path, std::string message);
    // The JSON pointer of the offending value ("" for the root).
    const std::string& Path() const { return _path; }
    // The reason, without the path.
    const std::string& Message() const { return _message; }

private:
    std::string _path;
    std::string _message;
};

struct ReadOptions {
    // Unknown members of records are errors (content) instead of being ignored (plain mapping).
    bool strict = false;
    // Fills a reference field from {"$ref": ...}; throws ReadError when it cannot. Without it,
    // references are errors.
    std::function<void(const Json& ref, const reflect::ValueType& type, void* field, const std::string& path)>
        resolveRef;
    // Runs the installed asset hook on every asset field read.
    bool resolveAssets = false;
};

// Reads `json` into the value at `out`; throws ReadError.
void ReadValue(const Json& json, const reflect::ValueType& type, void* out, const ReadOptions& options,
               const std::string& path = "");
// Reads the members of an object into the fields of a registered record; members named in
// `reserved` are skipped (the caller reads them). Throws ReadError.
void ReadFields(const Json& object, const reflect::TypeInfo& type, void* record, const ReadOptions& options,
                const std::string& path, std::initializer_list<std::string_view> reserved = {});
// The path of a member below `path`, escaped as a JSON pointer.
std::string ChildPath(const std::string& path, std::string_view member);
// The path of an element below `path`.
std::string ChildPath(const std::string& path, std::size_t index);
// The registered name in a "$type" value, without any ", Module" suffix.
std::string_view TypeNameOf(std::string_view qualified);

// The plain mapping of a JSON value onto a T; false with the reason when it does not fit
// (`out` may then be partly filled).
template <class T> bool FromJson(const Json& json, T& out, std::string& error) {
    try {
        ReadValue(json, reflect::ShapeOf<T>(), &out, ReadOptions{});
        return true;
    } catch (const ReadError& e) {
        error = e.what();
        return false;
    }
}

// The value as plain JSON text (no type names, compact).
std::string ToPlainText(const Json& value);
// Parses plain JSON text as a T (the round trip a saved value takes to become another type);
// false with the reason when the text is not JSON or does not fit.
template <class T> bool FromPlainText(std::string_view text, T& out, std::string& error) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return FromJson(json, out, error);
}

} // namespace engine::serialize

/*
 * Fills C++ values from JSON, guided by reflected type descriptions. ReadValue and ReadFields each
 * start a fresh Reader, whose ReadAny picks the conversion for a value's kind; records, lists and
 * owned objects come back through Value for what they contain, which is where nesting is counted.
 * A path grows along the way, so a ReadError can say where in the document it arose. Values are
 * written as they are read, so a failure can leave the target partly changed.
 */
#include "engine/serialize/JsonRead.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::serialize {

using reflect::TypeInfo;
using reflect::ValueKind;
using reflect::ValueType;

namespace {

// Deep enough for any record the game defines; deeper data is refused rather than risking the stack.
constexpr int MaxDepth = 64;

// The names carry their article, so that they fit straight after "expected ..., got ".
const char* JsonKindName(const Json& j) {
    switch (j.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::object:
        return "an object";
    case Json::value_t::array:
        return "an array";
    case Json::value_t::string:
        return "a text";
    case Json::value_t::boolean:
        return "a bool";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "an integer";
    case Json::value_t::number_float:
        return "a number";
    default:
        return "an unsupported value";
    }
}

// Numbers appear by value because the value is often what is wrong; other kinds appear by name,
// which keeps long texts and objects out of the message.
std::string Describe(const Json& j) {
    if (j.is_number()) return j.dump();
    return JsonKindName(j);
}

// Serves one read: errors leave by exception, and the depth is not wound back then. It refers to
// the caller's options, which must outlive it.
class Reader {
public:
    explicit Reader(const ReadOptions& options) : _options(options) {}

    // `out` must point to storage of exactly the kind `type` describes, because ReadAny casts it
    // unchecked. Lists inside lists and records inside records add a level each time, so level 64
    // is still read and level 65 is refused.
    void Value(const Json& j, const ValueType& type, void* out, const std::string& path) {
        if (++_depth > MaxDepth) throw ReadError(path, "nesting too deep");
        ReadAny(j, type, out, path);
        --_depth;
    }

    // Walks the JSON's members, not the type's fields, so a field the document leaves out keeps
    // the value it had. `reserved` names members that are passed over here without counting as
    // unknown, even in strict mode.
    void Fields(const Json& j, const TypeInfo& type, void* record, const std::string& path,
                std::initializer_list<std::string_view> reserved) {
        if (!j.is_object())
            throw ReadError(path, "expected an object for '" + type.Name() + "', got " + Describe(j));
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            if (key == "$type") continue;
            bool skip = false;
            for (std::string_view r : reserved)
                skip = skip || r == key;
            if (skip) continue;
            const reflect::FieldInfo* field = type.FindField(key);
            if (!field) {
                // Strict reading turns an unknown name into an error, which catches misspellings;
                // otherwise the member is skipped.
                if (_options.strict)
                    throw ReadError(ChildPath(path, key),
                                    "unknown field '" + key + "' of '" + type.Name() + "'");
                continue;
            }
            Value(*it, field->Type(), type.FieldAddress(record, *field), ChildPath(path, key));
        }
        // The hook runs after the members are in place, so it can work from the finished record.
        // Records inside this one have run theirs by then, since their own Fields call ends first.
        if (!type.HasHooks()) return;
        try {
            type.AfterRead(record);
        } catch (const std::exception& e) {
            // A hook does not know where its record stands in the document, so its exception is
            // given the record's path.
            throw ReadError(path, e.what());
        }
    }

private:
    static void Expect(bool ok, const Json& j, const char* wanted, const std::string& path) {
        if (!ok) throw ReadError(path, std::string("expected ") + wanted + ", got " + Describe(j));
    }

    // Any JSON integer, or a number with no fraction, as a 64-bit integer; false when it is neither
    // or does not fit.
    static bool WholeNumber(const Json& j, std::int64_t& out, bool& tooBig) {
        tooBig = false;
        // The library counts unsigned numbers as integers too, so they are excluded here and get
        // their own branch.
        if (j.is_number_integer() && !j.is_number_unsigned()) return out = j.get<std::int64_t>(), true;
        if (j.is_number_unsigned()) {
            const auto u = j.get<std::uint64_t>();
            // Unsigned values reach twice as far as signed ones; the check must come before the
            // cast, which would turn a large value negative.
            if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                return tooBig = true, false;
            return out = static_cast<std::int64_t>(u), true;
        }
        if (j.is_number_float()) {
            const double d = j.get<double>();
            // 3.0 passes as 3 and 3.5 does not. A NaN is unequal to itself and also fails here.
            if (d != std::floor(d)) return false;
            // The bounds are -2^63 and 2^63. The upper one is excluded because the largest 64-bit
            // integer is 2^63 - 1; converting a double outside the range would be undefined.
            if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) return tooBig = true, false;
            return out = static_cast<std::int64_t>(d), true;
        }
        return false;
    }

    // Both limits are inclusive. The wrong kind and the wrong size get different messages: for a
    // 32-bit integer, 1.5 gives "expected a 32-bit integer, got 1.5", while 3000000000 gives
    // "value 3000000000 is out of range for a 32-bit integer".
    static std::int64_t Integer(const Json& j, std::int64_t min, std::int64_t max, const char* what,
                                const std::string& path) {
        std::int64_t v = 0;
        bool tooBig = false;
        if (!WholeNumber(j, v, tooBig)) {
            if (tooBig) throw ReadError(path, "value " + j.dump() + " is out of range for " + what);
            throw ReadError(path, std::string("expected ") + what + ", got " + Describe(j));
        }
        if (v < min || v > max) throw ReadError(path, "value " + j.dump() + " is out of range for " + what);
        return v;
    }

    static float Single(const Json& j, const std::string& path) {
        Expect(j.is_number(), j, "a number", path);
        const double d = j.get<double>();
        // Checked before the cast, since converting a double beyond the float range is undefined.
        // A value such as 1e39 is refused; one within range is rounded to a float.
        if (std::fabs(d) > FLT_MAX)
            throw ReadError(path, "value " + j.dump() + " is out of range for a float");
        return static_cast<float>(d);
    }

    // Vectors and colours: an array of numbers (from minCount up to every channel), or an object
    // of named channels where missing ones keep their values.
    using Channel = std::pair<const char*, float*>;
    void Channels(const Json& j, std::initializer_list<Channel> channels, std::size_t minCount,
                  const std::string& path) {
        const std::size_t count = channels.size();
        if (j.is_array()) {
            // With a minimum of 3 and four channels, two numbers give "expected 3 to 4 numbers,
            // got 2"; when both limits agree, one number is named.
            if (j.size() < minCount || j.size() > count)
                throw ReadError(path, "expected " + std::to_string(minCount) +
                                          (minCount == count ? "" : " to " + std::to_string(count)) +
                                          " numbers, got " + std::to_string(j.size()));
            std::size_t i = 0;
            for (const Channel& c : channels) {
                // A shorter array leaves the remaining channels as they were: a colour given as
                // [1, 0, 0] keeps its alpha.
                if (i == j.size()) break;
                *c.second = Single(j[i], ChildPath(path, i));
                ++i;
            }
            return;
        }
        Expect(j.is_object(), j, "an array or an object", path);
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "$type") continue;
            float* target = nullptr;
            for (const Channel& c : channels)
                if (it.key() == c.first) target = c.second;
            if (!target) {
                if (_options.strict)
                    throw ReadError(ChildPath(path, it.key()), "unknown member '" + it.key() + "'");
                continue;
            }
            *target = Single(*it, ChildPath(path, it.key()));
        }
    }

    // Accepts a bare list of keys or an object with a "keys" member, which may itself use the
    // "$values" form. `keysPath` follows the form found, so errors point at the real place of a
    // key.
    void ReadCurve(const Json& j, Curve& out, const std::string& path) {
        const Json* keys = &j;
        std::string keysPath = path;
        if (j.is_object()) {
            for (auto it = j.begin(); it != j.end(); ++it)
                if (it.key() != "$type" && it.key() != "keys" && _options.strict)
                    throw ReadError(ChildPath(path, it.key()), "unknown member '" + it.key() + "'");
            auto found = j.find("keys");
            // An object without "keys" leaves the curve unchanged.
            if (found == j.end()) return;
            keys = &*found;
            keysPath = ChildPath(path, "keys");
        }
        keys = ListArray(*keys, keysPath);
        std::vector<Keyframe> frames;
        for (std::size_t i = 0; i < keys->size(); ++i) {
            const Json& k = (*keys)[i];
            const std::string kp = ChildPath(keysPath, i);
            Expect(k.is_object(), k, "a key object", kp);
            // Starts from the default key, so members left out keep the defaults of Keyframe.
            Keyframe frame;
            for (auto it = k.begin(); it != k.end(); ++it) {
                const std::string& name = it.key();
                const std::string mp = ChildPath(kp, name);
                if (name == "time")
                    frame.time = Single(*it, mp);
                else if (name == "value")
                    frame.value = Single(*it, mp);
                else if (name == "inTangent")
                    frame.inTangent = Single(*it, mp);
                else if (name == "outTangent")
                    frame.outTangent = Single(*it, mp);
                else if (name == "inWeight")
                    frame.inWeight = Single(*it, mp);
                else if (name == "outWeight")
                    frame.outWeight = Single(*it, mp);
                else if (name == "weightedMode")
                    frame.weightedMode =
                        static_cast<WeightedMode>(Integer(*it, 0, 3, "a weighted mode (0 to 3)", mp));
                else if (name != "$type" && _options.strict)
                    throw ReadError(mp, "unknown member '" + name + "'");
            }
            frames.push_back(frame);
        }
        // The curve is replaced after all keys have been read, so a bad key leaves the old curve
        // whole. An empty list gives a curve made from no keys.
        out = Curve(frames);
    }

    // The array of a list value: the array itself, or "$values" of the typed form.
    static const Json* ListArray(const Json& j, const std::string& path) {
        // The result points into `j` and lasts no longer than it does.
        if (j.is_array()) return &j;
        if (j.is_object()) {
            auto it = j.find("$values");
            if (it != j.end() && it->is_array()) return &*it;
        }
        throw ReadError(path, "expected a list, got " + Describe(j));
    }

    void ReadList(const Json& j, const ValueType& type, void* out, const std::string& path) {
        const Json& values = *ListArray(j, path);
        // Sized once before any element is read, so element addresses stay put while reading.
        type.list.resize(out, values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            const std::string ep = ChildPath(path, i);
            // A null address means the list cannot give a pointer to a single element, as with the
            // packed bits of std::vector<bool>; such a list takes its bools through setBit.
            if (void* element = type.list.at(out, i)) {
                Value(values[i], type.Element(), element, ep);
            } else {
                Expect(values[i].is_boolean(), values[i], "a bool", ep);
                type.list.setBit(out, i, values[i].get<bool>());
            }
        }
    }

    // Creates the object the document names and hands it to the field. The type checks come before
    // Create, so a refused type creates nothing and the field keeps what it held.
    void ReadOwned(const Json& j, const ValueType& type, void* field, const std::string& path) {
        if (j.is_null()) {
            type.owned.reset(field, nullptr);
            return;
        }
        Expect(j.is_object(), j, "an object with \"$type\"", path);
        auto named = j.find("$type");
        if (named == j.end() || !named->is_string()) throw ReadError(path, "an owned object needs \"$type\"");
        // The written name may end in a module, as in "Managers.GameSaveManager, CavePaws"; the
        // registry is asked for the part before it.
        const std::string name(TypeNameOf(named->get_ref<const std::string&>()));
        const TypeInfo& base = type.Record();
        const TypeInfo* concrete = reflect::TypeRegistry::Find(name);
        const std::string typePath = ChildPath(path, "$type");
        if (!concrete) throw ReadError(typePath, "unknown type '" + name + "'");
        if (!concrete->IsA(base))
            throw ReadError(typePath,
                            "type '" + name + "' is not a '" + (base.Registered() ? base.Name() : "?") + "'");
        if (!concrete->CanCreate()) throw ReadError(typePath, "type '" + name + "' cannot be created");
        // Deleting a derived object through a base pointer needs a virtual destructor. Without
        // one, the field may own an object of exactly its declared type.
        if (concrete != &base && !type.owned.polymorphicDelete)
            throw ReadError(typePath, "the field's type cannot own a '" + name + "'");
        // `object` stays a pointer to the concrete type, which Fields needs for its addresses;
        // Upcast makes the base pointer for the field, and the two may differ in address.
        void* object = concrete->Create();
        // Owned by the field before its members are read, so a failure below leaks nothing.
        type.owned.reset(field, concrete->Upcast(object, base));
        // Fields is called directly because the Value call that led here has already counted this
        // level.
        Fields(j, *concrete, object, path, {});
    }

    void ReadRef(const Json& j, const ValueType& type, void* field, const std::string& path) {
        if (j.is_null()) {
            type.ref.set(field, nullptr);
            return;
        }
        Expect(j.is_object() && j.contains("$ref"), j, "{\"$ref\": id} or null", path);
        // References need something that knows the ids. Without a resolver a null reference can
        // still be read, but an id cannot.
        if (!_options.resolveRef)
            throw ReadError(path, "references can only be read in scenes and templates");
        // The resolver receives the whole JSON value, the field and its path; nothing is written
        // to the field here.
        _options.resolveRef(j, type, field, path);
    }

    void ReadAsset(const Json& j, const ValueType& type, void* field, const std::string& path) {
        auto& ref = *static_cast<AssetRefBase*>(field);
        if (j.is_null()) {
            // Null becomes the empty address, and returns before the hook is asked.
            ref.SetAddress("");
            return;
        }
        Expect(j.is_object(), j, "{\"$asset\": address} or null", path);
        auto address = j.find("$asset");
        if (address == j.end() || !address->is_string())
            throw ReadError(path, "expected {\"$asset\": address}");
        if (_options.strict && j.size() != 1) throw ReadError(path, "an asset reference has only \"$asset\"");
        // The address is stored before any lookup, so it is kept when resolving is switched off or
        // no hook is installed, and the error text below can quote it.
        ref.SetAddress(address->get<std::string>());
        if (!_options.resolveAssets) return;
        const AssetResolveHook& hook = GetAssetResolveHook();
        std::string error;
        if (hook && !hook(type.assetType, ref, error))
            throw ReadError(path, "asset '" + ref.Address() + "': " + (error.empty() ? "not found" : error));
    }

    // Each case casts `out` to the C++ type its kind stands for, so a new kind needs its case
    // here. Range checks sit in Integer and Single, which is why the narrowing casts below lose
    // nothing.
    void ReadAny(const Json& j, const ValueType& type, void* out, const std::string& path) {
        switch (type.Kind()) {
        case ValueKind::Bool:
            Expect(j.is_boolean(), j, "a bool", path);
            *static_cast<bool*>(out) = j.get<bool>();
            return;
        case ValueKind::Int32:
            *static_cast<std::int32_t*>(out) = static_cast<std::int32_t>(
                Integer(j, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                        "a 32-bit integer", path));
            return;
        case ValueKind::Int64:
            *static_cast<std::int64_t*>(out) =
                Integer(j, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                        "a 64-bit integer", path);
            return;
        case ValueKind::UInt32:
            *static_cast<std::uint32_t*>(out) = static_cast<std::uint32_t>(
                Integer(j, 0, std::numeric_limits<std::uint32_t>::max(), "an unsigned 32-bit integer", path));
            return;
        case ValueKind::Float:
            *static_cast<float*>(out) = Single(j, path);
            return;
        case ValueKind::Double:
            // No range check is needed here, as the target has the same width as the library's own
            // floating-point numbers.
            Expect(j.is_number(), j, "a number", path);
            *static_cast<double*>(out) = j.get<double>();
            return;
        case ValueKind::String:
            Expect(j.is_string(), j, "a text", path);
            *static_cast<std::string*>(out) = j.get<std::string>();
            return;
        case ValueKind::Enum:
            // Enumerations are read as numbers between the type's smallest and largest value; a
            // name given as text is refused.
            type.enumSet(out, Integer(j, type.enumMin, type.enumMax, "an enumeration value", path));
            return;
        case ValueKind::Vector2: {
            auto& v = *static_cast<Vector2*>(out);
            Channels(j, {{"x", &v.x}, {"y", &v.y}}, 2, path);
            return;
        }
        case ValueKind::Vector3: {
            auto& v = *static_cast<Vector3*>(out);
            Channels(j, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}}, 3, path);
            return;
        }
        case ValueKind::Vector4: {
            auto& v = *static_cast<Vector4*>(out);
            Channels(j, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}, {"w", &v.w}}, 4, path);
            return;
        }
        case ValueKind::Quaternion: {
            auto& q = *static_cast<Quaternion*>(out);
            // The array's length picks the meaning: three numbers are Euler angles, four are the
            // components in x, y, z, w order. Other lengths fall to the second branch and its
            // "expected 4 numbers" error. An object holds components too, and those it omits keep
            // their values.
            if (j.is_array() && j.size() == 3) {
                Vector3 euler;
                Channels(j, {{"x", &euler.x}, {"y", &euler.y}, {"z", &euler.z}}, 3, path);
                q = Quaternion::FromEuler(euler);
            } else {
                Channels(j, {{"x", &q.x}, {"y", &q.y}, {"z", &q.z}, {"w", &q.w}}, 4, path);
            }
            return;
        }
        case ValueKind::Color: {
            auto& c = *static_cast<Color*>(out);
            // A colour may be a hex text, an array of three or four numbers, or an object of named
            // channels.
            if (j.is_string()) {
                if (!Color::FromHex(j.get<std::string>(), c))
                    throw ReadError(path, "expected a colour \"#RRGGBB[AA]\"");
                return;
            }
            Channels(j, {{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}}, 3, path);
            return;
        }
        case ValueKind::Curve:
            ReadCurve(j, *static_cast<Curve*>(out), path);
            return;
        case ValueKind::List:
            ReadList(j, type, out, path);
            return;
        case ValueKind::Record:
            // Checked first, because Fields depends on the type's registered name and fields.
            if (!type.Record().Registered()) throw ReadError(path, "the record type is not registered");
            Fields(j, type.Record(), out, path, {});
            return;
        case ValueKind::Owned:
            ReadOwned(j, type, out, path);
            return;
        case ValueKind::ObjectRef:
        case ValueKind::ComponentRef:
            ReadRef(j, type, out, path);
            return;
        case ValueKind::Asset:
            ReadAsset(j, type, out, path);
            return;
        }
    }

    const ReadOptions& _options;
    int _depth = 0;
};

} // namespace

// The base class is initialised before the members, so the text is put together while both strings
// are still whole, and they are moved afterwards. An empty path shows as "/" in the text, but is
// stored empty.
ReadError::ReadError(std::string path, std::string message)
    : std::runtime_error((path.empty() ? std::string("/") : path) + ": " + message), _path(std::move(path)),
      _message(std::move(message)) {}

void ReadValue(const Json& json, const ValueType& type, void* out, const ReadOptions& options,
               const std::string& path) {
    Reader(options).Value(json, type, out, path);
}

// Enters at Fields, so the record itself does not count as a level; its members are level 1.
void ReadFields(const Json& object, const TypeInfo& type, void* record, const ReadOptions& options,
                const std::string& path, std::initializer_list<std::string_view> reserved) {
    Reader(options).Fields(object, type, record, path, reserved);
}

// Paths follow JSON Pointer: "/" separates the steps, so a "/" inside a name becomes "~1" and a
// "~" becomes "~0". The member "a/b" below "/items" gives "/items/a~1b". Working character by
// character keeps an inserted "~" from being escaped again.
std::string ChildPath(const std::string& path, std::string_view member) {
    std::string out = path;
    out += '/';
    for (char c : member) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

std::string ChildPath(const std::string& path, std::size_t index) {
    return path + "/" + std::to_string(index);
}

// "Map<A, B>, Game" gives "Map<A, B>": the first comma is met at depth 1 and passed over, the
// second at depth 0 ends the name. Without such a comma the whole text is the name. The result is
// a view into `qualified`, so that text must outlive it.
std::string_view TypeNameOf(std::string_view qualified) {
    // The module follows the first comma outside the type arguments: a dictionary's name holds one.
    std::size_t comma = 0;
    for (int depth = 0; comma < qualified.size(); ++comma) {
        const char c = qualified[comma];
        if (c == '<' || c == '[') ++depth;
        // The depth stops at zero, so a stray closing bracket cannot make it negative and hide the
        // comma that follows.
        if ((c == '>' || c == ']') && depth > 0) --depth;
        if (c == ',' && depth == 0) break;
    }
    std::string_view name = qualified.substr(0, comma);
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    return name;
}

} // namespace engine::serialize

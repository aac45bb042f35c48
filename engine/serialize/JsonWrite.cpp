/*
 * Turns registered values into a Json tree, and Json trees into text. One recursive walk builds
 * the tree: the kind of a value picks a branch, and lists, records and owned objects return to
 * that dispatch for what they hold. A flag fixed at construction decides typed or plain form for
 * the whole walk. Text output is a separate recursion over finished trees. The two meet in the
 * floats: FloatJson picks a double with the float's shortest digits, and AppendNumber prints that
 * double as briefly as it can.
 */
#include "engine/serialize/JsonWrite.h"

#include "engine/reflect/Reflect.h"
#include "engine/serialize/JsonRead.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace engine::serialize {

using reflect::ValueKind;
using reflect::ValueType;

namespace {

class Writer {
public:
    explicit Writer(bool typed) : _typed(typed) {}

    // `p` must point at a value of the shape `type` describes, because the casts below are
    // unchecked.
    Json Value(const ValueType& type, const void* p) {
        switch (type.Kind()) {
        case ValueKind::Bool:
            return *static_cast<const bool*>(p);
        case ValueKind::Int32:
            return *static_cast<const std::int32_t*>(p);
        case ValueKind::Int64:
            return *static_cast<const std::int64_t*>(p);
        case ValueKind::UInt32:
            return *static_cast<const std::uint32_t*>(p);
        case ValueKind::Float:
            return FloatJson(*static_cast<const float*>(p));
        case ValueKind::Double:
            return *static_cast<const double*>(p);
        case ValueKind::String:
            return *static_cast<const std::string*>(p);
        case ValueKind::Enum:
            return type.enumGet(p);
        case ValueKind::Vector2: {
            auto& v = *static_cast<const Vector2*>(p);
            return Floats(type, {{"x", v.x}, {"y", v.y}});
        }
        case ValueKind::Vector3: {
            auto& v = *static_cast<const Vector3*>(p);
            return Floats(type, {{"x", v.x}, {"y", v.y}, {"z", v.z}});
        }
        case ValueKind::Vector4: {
            auto& v = *static_cast<const Vector4*>(p);
            return Floats(type, {{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}});
        }
        case ValueKind::Quaternion: {
            auto& q = *static_cast<const Quaternion*>(p);
            return Floats(type, {{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}});
        }
        case ValueKind::Color: {
            auto& c = *static_cast<const Color*>(p);
            return Floats(type, {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}});
        }
        case ValueKind::Curve:
            return CurveJson(*static_cast<const Curve*>(p));
        case ValueKind::List:
            return List(type, p);
        case ValueKind::Record:
            return Record(type.Record(), p);
        case ValueKind::Owned:
            return Owned(type, p);
        case ValueKind::ObjectRef:
        case ValueKind::ComponentRef:
            return nullptr;
        case ValueKind::Asset: {
            auto& ref = *static_cast<const AssetRefBase*>(p);
            if (ref.Address().empty()) return nullptr;
            return Json{{"$asset", ref.Address()}};
        }
        }
        // A kind without a case above ends up as null instead of failing.
        return nullptr;
    }

private:
    Json Begin(const std::string& typeName) {
        Json out = Json::object();
        if (_typed) out["$type"] = QualifiedTypeName(typeName);
        return out;
    }

    Json Floats(const ValueType& type, std::initializer_list<std::pair<const char*, float>> members) {
        Json out = Begin(type.TypeName());
        for (auto& [name, value] : members)
            out[name] = FloatJson(value);
        return out;
    }

    // Written by hand, not through registered fields, so a change to the members of Keyframe has
    // to be repeated here.
    Json CurveJson(const Curve& curve) {
        Json keys = Json::array();
        for (const Keyframe& k : curve.Keys()) {
            Json key = Begin("Engine.Keyframe");
            key["time"] = FloatJson(k.time);
            key["value"] = FloatJson(k.value);
            key["inTangent"] = FloatJson(k.inTangent);
            key["outTangent"] = FloatJson(k.outTangent);
            key["inWeight"] = FloatJson(k.inWeight);
            key["outWeight"] = FloatJson(k.outWeight);
            key["weightedMode"] = static_cast<int>(k.weightedMode);
            keys.push_back(std::move(key));
        }
        Json out = Begin("Engine.Curve");
        out["keys"] = Wrap("Engine.List<Engine.Keyframe>", std::move(keys));
        return out;
    }

    // A JSON array has no room for a type name, so the typed form wraps it in an object; the plain
    // form returns it as it came.
    Json Wrap(const std::string& listTypeName, Json values) {
        if (!_typed) return values;
        Json out = Json::object();
        out["$type"] = QualifiedTypeName(listTypeName);
        out["$values"] = std::move(values);
        return out;
    }

    Json List(const ValueType& type, const void* p) {
        Json values = Json::array();
        const std::size_t count = type.list.size(p);
        void* list = const_cast<void*>(p); // elements are only read
        for (std::size_t i = 0; i < count; ++i) {
            void* element = type.list.at(list, i);
            // A null address means the list cannot point at that element, as with packed bits, so
            // getBit fetches its value.
            if (element)
                values.push_back(Value(type.Element(), element));
            else
                values.push_back(type.list.getBit(p, i));
        }
        return Wrap(type.TypeName(), std::move(values));
    }

    Json Record(const reflect::TypeInfo& info, const void* p) {
        if (!info.Registered()) throw std::runtime_error("cannot write a record of an unregistered type");
        Json out = Begin(info.Name());
        info.ForEachField(p, [&](const reflect::FieldInfo& field, const void* address) {
            out[field.Name()] = Value(field.Type(), address);
        });
        return out;
    }

    Json Owned(const ValueType& type, const void* field) {
        if (!type.owned.get(field)) return nullptr;
        // Looked up by the object's actual type, not the one the field declares, so a derived
        // object is written as what it is. Record then needs the address of that whole object,
        // which mostDerived supplies.
        const reflect::TypeInfo* dynamic = reflect::TypeRegistry::Find(type.owned.dynamicType(field));
        if (!dynamic) throw std::runtime_error("cannot write an owned object of an unregistered type");
        Json out = Record(*dynamic, type.owned.mostDerived(field));
        // Plain text keeps the concrete type too, or it could not be read back.
        if (!_typed) {
            Json named = Json::object();
            // The bare name without the module; in the typed form Begin has already put the
            // qualified name into `out`.
            named["$type"] = dynamic->Name();
            for (auto& [key, value] : out.items())
                named[key] = value;
            return named;
        }
        return out;
    }

    bool _typed;
};

} // namespace

Json ToTypedJson(const ValueType& type, const void* value) {
    return Writer(true).Value(type, value);
}

Json ToPlainJson(const ValueType& type, const void* value) {
    return Writer(false).Value(type, value);
}

Json FloatJson(float value) {
    // The shortest float digits read as a double give that same text back when the double is written.
    char text[32];
    // 0.1f gives the text "0.1", which reads as the double 0.1 and narrows back to 0.1f; plain
    // widening would give 0.10000000149011612. NaN never equals itself, so it fails the check
    // below and is passed on as NaN.
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    double wide = value;
    if (error == std::errc()) std::from_chars(text, end, wide);
    // Through a double, a handful of floats would round to a neighbour; those keep all their digits.
    if (static_cast<float>(wide) != value) wide = value;
    return wide;
}

std::string QualifiedTypeName(const std::string& typeName) {
    return typeName + ", " + std::string(TypeModule);
}

namespace {

// Shortest round-trip digits, in fixed notation for everyday magnitudes and scientific beyond;
// the library's own number printer is not always shortest (tiny floats get extra digits).
void AppendNumber(double value, std::string& out) {
    // JSON has no spelling for infinity or NaN, so they come out as null and do not read back as
    // numbers.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char text[64];
    // Scientific form comes first because its exponent decides the notation. The fixed form reuses
    // the buffer, so the exponent has to be read before that call.
    auto sci = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    const char* e = std::find(text, sci.ptr, 'e');
    int exponent = 0;
    // from_chars accepts a minus but no plus: for "e+02" two characters are skipped and 2 is read,
    // for "e-05" only the 'e' is skipped and -5 is read.
    if (e != sci.ptr) std::from_chars(e + (e[1] == '+' ? 2 : 1), sci.ptr, exponent);
    // 0.00001 has exponent -5 and prints as 0.00001, while 0.000001 stays 1e-06; at the other end
    // 1e15 prints as 1e+15.
    if (exponent >= -5 && exponent < 15) {
        auto fixed = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
        out.append(text, fixed.ptr);
        // 123 comes out of the fixed form as "123" and becomes "123.0", so that a parser still
        // sees a floating-point number and not an integer.
        if (std::find(text, fixed.ptr, '.') == fixed.ptr) out += ".0";
    } else {
        out.append(text, sci.ptr);
    }
}

// A negative `indent` means compact text. `level` is the depth of the value itself: its members go
// one deeper, and its closing bracket returns to `level`.
void AppendText(const Json& value, int indent, int level, std::string& out) {
    const bool pretty = indent >= 0;
    auto newline = [&](int depth) {
        if (!pretty) return;
        out += '\n';
        out.append(static_cast<std::size_t>(depth * indent), ' ');
    };
    switch (value.type()) {
    case Json::value_t::object: {
        // Handled apart, since the line breaks below would split the brackets of an empty object
        // over two lines.
        if (value.empty()) {
            out += "{}";
            return;
        }
        out += '{';
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!first) out += ',';
            first = false;
            newline(level + 1);
            out += Json(it.key()).dump();
            out += pretty ? ": " : ":";
            AppendText(*it, indent, level + 1, out);
        }
        newline(level);
        out += '}';
        return;
    }
    case Json::value_t::array: {
        if (value.empty()) {
            out += "[]";
            return;
        }
        out += '[';
        bool first = true;
        for (const Json& element : value) {
            if (!first) out += ',';
            first = false;
            newline(level + 1);
            AppendText(element, indent, level + 1, out);
        }
        newline(level);
        out += ']';
        return;
    }
    case Json::value_t::number_float:
        AppendNumber(value.get<double>(), out);
        return;
    default:
        out += value.dump();
        return;
    }
}

} // namespace

std::string WriteIndented(const Json& value) {
    std::string out;
    AppendText(value, 2, 0, out);
    return out;
}

// Nothing is stripped here: type names are absent only if the tree was built without them, and an
// owned object from ToPlainJson still carries its "$type".
std::string ToPlainText(const Json& value) {
    std::string out;
    AppendText(value, -1, 0, out);
    return out;
}

} // namespace engine::serialize

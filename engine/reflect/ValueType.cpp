#include "engine/reflect/ValueType.h"

#include "engine/reflect/Reflect.h"

namespace engine::reflect {

// Grid cells in content and saves: {"x": 1, "y": 0, "z": 4}.
ENGINE_REFLECT(engine::Vector3Int, "Engine.Vector3Int") {
    type.Field("x", &Vector3Int::x);
    type.Field("y", &Vector3Int::y);
    type.Field("z", &Vector3Int::z);
}

namespace detail {

void GeneratedRecord::Define(TypeInfo& info, std::string name, std::initializer_list<FieldSpec> fields,
                             void (*beforeWrite)(void*), void (*afterRead)(void*), void* (*create)(),
                             void (*destroy)(void*), void (*assign)(void*, const void*)) {
    if (info._registered) return;
    info._name = std::move(name);
    info._registered = true;
    for (const FieldSpec& field : fields)
        info._fields.emplace_back(info, field.name, *field.type, field.access);
    info._beforeWrite = beforeWrite;
    info._afterRead = afterRead;
    info._create = create;
    info._destroy = destroy;
    info._assign = assign;
}

} // namespace detail

std::string ValueType::TypeName() const {
    switch (_kind) {
    case ValueKind::Bool:
        return "Engine.Bool";
    case ValueKind::Int32:
        return "Engine.Int32";
    case ValueKind::Int64:
        return "Engine.Int64";
    case ValueKind::UInt32:
        return "Engine.UInt32";
    case ValueKind::Float:
        return "Engine.Float";
    case ValueKind::Double:
        return "Engine.Double";
    case ValueKind::String:
        return "Engine.String";
    case ValueKind::Enum:
        return integerName ? integerName : "Engine.Enum";
    case ValueKind::Vector2:
        return "Engine.Vector2";
    case ValueKind::Vector3:
        return "Engine.Vector3";
    case ValueKind::Vector4:
        return "Engine.Vector4";
    case ValueKind::Quaternion:
        return "Engine.Quaternion";
    case ValueKind::Color:
        return "Engine.Color";
    case ValueKind::Curve:
        return "Engine.Curve";
    case ValueKind::List:
        return "Engine.List<" + _element->TypeName() + ">";
    case ValueKind::Record:
    case ValueKind::Owned:
        return _record->Registered() ? _record->Name() : std::string("Engine.Unregistered");
    case ValueKind::ObjectRef:
        return "Engine.SceneObject";
    case ValueKind::ComponentRef:
        return _record->Registered() ? _record->Name() : std::string("Engine.Component");
    case ValueKind::Asset:
        return "Engine.AssetRef";
    }
    return "Engine.Unknown";
}

} // namespace engine::reflect

#include "engine/reflect/ValueType.h"

namespace engine::reflect {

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
        return "Engine.Enum";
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

#include "engine/physics/ShapeDescription.h"

namespace engine::physics {

bool ShapeDescription::SameAs(const ShapeDescription& o) const {
    const auto same = [](const Vector3& a, const Vector3& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    };
    return kind == o.kind && same(size, o.size) && same(center, o.center) && radius == o.radius &&
           height == o.height && axis == o.axis && mesh == o.mesh && meshVersion == o.meshVersion;
}

} // namespace engine::physics

/*
 * Registers two component types with reflection, each under its full name, with engine::Component
 * as base and an empty body.
 */
#include "engine/reflect/Reflect.h"
#include "game/foundation/framework/ChangeViewCollision.h"
#include "game/foundation/framework/Poolable.h"

namespace Vantorel::Api::Utilities {

ENGINE_REFLECT(Poolable, "Vantorel.Api.Utilities.Poolable", engine::Component) {}
ENGINE_REFLECT(ChangeViewCollision, "Vantorel.Api.Utilities.ChangeViewCollision", engine::Component) {}

} // namespace Vantorel::Api::Utilities

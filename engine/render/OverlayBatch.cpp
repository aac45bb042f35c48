/*
 * Empties the overlay's three lists together; a batch lacking commands or indices counts as empty.
 */
#include "engine/render/OverlayBatch.h"

namespace engine::render {

void OverlayBatch::Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
}

bool OverlayBatch::Empty() const {
    return commands.empty() || indices.empty();
}

} // namespace engine::render

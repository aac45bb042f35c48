/*
 * Creates the shared lists on first use and returns them by reference.
 */
#include "engine/render/RenderLists.h"

namespace engine::render {

RenderLists& RenderLists::Running() {
    static RenderLists lists;
    return lists;
}

} // namespace engine::render

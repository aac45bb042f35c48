#include "engine/render/HeadlessRenderDevice.h"

namespace engine::render {

void HeadlessRenderDevice::Render(const RenderFrame& frame) {
    // Copy assignment reuses the kept vectors' storage, so a steady scene allocates nothing here.
    _last = frame;
    ++_frames;
}

Image HeadlessRenderDevice::ReadBack() {
    Image image;
    image.width = _last.width;
    image.height = _last.height;
    image.rgb.assign(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3, 0);
    return image;
}

} // namespace engine::render

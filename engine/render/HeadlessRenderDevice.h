#pragma once
// The device of runs without a window: it keeps the last frame it was given and draws nothing;
// the read-back is a black picture of that frame's size.

#include "engine/render/RenderFrame.h"

#include <cstdint>

namespace engine::render {

class HeadlessRenderDevice final : public RenderDevice {
public:
    // A device that claims to offer up to `maxSamples` multisampling samples.
    explicit HeadlessRenderDevice(int maxSamples = 8) : _maxSamples(maxSamples) {}

    void Render(const RenderFrame& frame) override;
    Image ReadBack() override;
    int MaxSamples() const override { return _maxSamples; }

    // The last frame handed in (a default frame before the first).
    const RenderFrame& LastFrame() const { return _last; }
    // How many frames were handed in.
    std::uint64_t FramesRendered() const { return _frames; }

private:
    int _maxSamples;
    RenderFrame _last;
    std::uint64_t _frames = 0;
};

} // namespace engine::render

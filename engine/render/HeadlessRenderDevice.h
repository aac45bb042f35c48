#pragma once
// The device of runs without a window: it keeps the last frame it was given and draws nothing;
// the read-back is a black picture of that frame's size. Its frames carry no draw lists or
// overlay unless a test asks for them with KeepDrawLists.

#include "engine/render/RenderFrame.h"

#include <cstdint>

namespace engine::render {

class HeadlessRenderDevice final : public RenderDevice {
public:
    // A device that claims to offer up to `maxSamples` multisampling samples.
    explicit HeadlessRenderDevice(int maxSamples = 8) : _maxSamples(maxSamples) {}
    // Whether the frames handed in carry their draw lists and overlay (for tests that read them).
    void KeepDrawLists(bool keep) { _keepDrawLists = keep; }

    void Render(const RenderFrame& frame) override;
    Image ReadBack() override;
    int MaxSamples() const override { return _maxSamples; }
    bool WantsDrawLists() const override { return _keepDrawLists; }

    // The last frame handed in (a default frame before the first).
    const RenderFrame& LastFrame() const { return _last; }
    // How many frames were handed in.
    std::uint64_t FramesRendered() const { return _frames; }

private:
    int _maxSamples;
    bool _keepDrawLists = false;
    RenderFrame _last;
    std::uint64_t _frames = 0;
};

} // namespace engine::render

#pragma once
// A picture of one finished frame, scene and UI together, asked for by game code (photos,
// screenshots) with RenderSystem::CaptureFrame. It completes at the end of the frame it was asked
// in, after drawing and before the routines that wait for the end of the frame resume, so a
// routine can ask, wait for the end of the frame and save the picture. Headless runs complete it
// with a blank picture of the screen's size. Main thread only; shared by the asker and the
// renderer, which lets go once it has completed it. A routine that waits for it with a condition
// holding the capture names that condition first (see WaitUntil in engine/core/Wait.h).

#include "engine/render/RenderFrame.h"

namespace engine::render {

class FrameCapture {
public:
    // True once the picture has arrived.
    bool Done() const { return _done; }
    // The picture (RGB24, bottom row first); empty until done.
    const Image& Picture() const { return _picture; }

    // Called by the renderer when the frame is finished.
    void Complete(Image picture) {
        _picture = std::move(picture);
        _done = true;
    }

private:
    Image _picture;
    bool _done = false;
};

} // namespace engine::render

#pragma once
// The drag-to-turn state shared by the free-look and portrait cameras: target and current X/Y
// angles in degrees, the integer X clamp and the Y clamp each camera keeps, and the screen-press
// flag fed by the input service. A plain value owned by its camera; main thread, late frame.

#include "engine/math/Vector2.h"

namespace Objects::Cave {

// An editor-set integer range of degrees (min, max).
struct IntClamp {
    int min = 0;
    int max = 0;
};

// An editor-set real range (min, max).
struct FloatClamp {
    float min = 0.0f;
    float max = 0.0f;
};

struct LookAngles {
    float targetX = 0.0f;
    float targetY = 0.0f;
    float currentX = 0.0f;
    float currentY = 0.0f;
    bool screenPressed = false;

    // All four angles to 0.
    void Zero() { targetX = targetY = currentX = currentY = 0.0f; }
    // While the screen is pressed the look vector turns the targets (ySign -1 inverts Y), each
    // clamped to its range.
    void Drag(const engine::Vector2& look, float rotationSpeed, float ySign, float xMin, float xMax,
              float yMin, float yMax);
    // Current angles move towards the targets along the shorter arc by clamp01(smoothSpeed × dt),
    // then are clamped to their ranges.
    void Smooth(float smoothSpeed, float dt, float xMin, float xMax, float yMin, float yMax);
};

} // namespace Objects::Cave

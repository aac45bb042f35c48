/*
 * Registers the stored resolution types with reflection and converts the engine's screen values
 * into them. The refresh ratio is copied as two integers, and the readable rate is then derived
 * from it.
 */
#include "game/foundation/services/GameSettings.h"

#include "engine/reflect/Reflect.h"

namespace Vantorel::Structs {

// The strings are the names the fields are registered under, separate from the C++ member names.
ENGINE_REFLECT(RefreshRateRatio, "Vantorel.Structs.RefreshRateRatio") {
    type.Field("numerator", &RefreshRateRatio::numerator);
    type.Field("denominator", &RefreshRateRatio::denominator);
    type.Field("value", &RefreshRateRatio::value);
}

ENGINE_REFLECT(ResolutionWrapper, "Vantorel.Structs.ResolutionWrapper") {
    type.Field("ScreenMode", &ResolutionWrapper::ScreenMode);
    type.Field("RefreshRate", &ResolutionWrapper::RefreshRate);
    type.Field("width", &ResolutionWrapper::width);
    type.Field("height", &ResolutionWrapper::height);
}

RefreshRateRatio::RefreshRateRatio(engine::render::RefreshRatio ratio)
    : numerator(ratio.numerator), denominator(ratio.denominator) {
    RefreshValue();
}

// Call this after changing numerator or denominator by hand, since nothing else updates the rate.
// A ratio of 60000 to 1001 gives about 59.94.
void RefreshRateRatio::RefreshValue() {
    value = ToRatio().Value();
}

// The refresh rate goes through the RefreshRateRatio constructor, so its readable value is filled
// in as well.
ResolutionWrapper::ResolutionWrapper(const engine::render::ScreenResolution& resolution,
                                     engine::render::ScreenMode mode)
    : ScreenMode(mode), RefreshRate(resolution.refreshRate), width(resolution.width),
      height(resolution.height) {}

} // namespace Vantorel::Structs

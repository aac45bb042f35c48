#pragma once
// One pooled bonus in the scene: it shows at a platform, pulses and floats while shown, and
// shrinks away when picked up or reset. Owned by its BonusManager pool for the whole process;
// never destroyed during a run. Its routines run in the frame loop on scaled time.

#include "engine/assets/ContentAssets.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/AssetRef.h"
#include "game/gameplay/run/bonuses/BaseBonus.h"

namespace Managers::Bonuses {

class BonusObject : public engine::Component {
    ENGINE_TYPE_NAME("Managers.Bonuses.BonusObject")
public:
    // The kind's data asset (editor-set); its record is a BaseBonus.
    engine::AssetRef<engine::DataAsset> bonusData;
    // The visible model below the object (editor-set).
    engine::Ref<engine::SceneObject> modelTransform;
    float fadeOutDuration = 0.5f;
    engine::Curve fadeOutCurve = engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float pulseMinScale = 0.8f;
    float pulseMaxScale = 1.2f;
    // Seconds of one full pulse (grow and shrink).
    float pulseDuration = 2.0f;
    float floatHeight = 0.3f;
    // Radians per second.
    float floatSpeed = 1.0f;

    // The kind's record, or nullptr when no data asset is set.
    BaseBonus* Bonus() const;
    // The kind; Stamina when no data asset is set.
    BonusType Type() const;
    // True while shown (placed and not yet picked up or reset).
    bool IsShown() const { return _isShown; }

    // Hides the model (scale 0); warns when the object has no model.
    void Initialize();
    // Shows the bonus at a position: stops its routines, places it, shows it, and pulses and
    // floats it. Its collider is switched on.
    void Activate(const engine::Vector3& position);
    // Switches the collider off at once, so a shrinking bonus cannot be picked up again, then
    // shrinks the model and hides the object.
    void Deactivate();
    // Hides at once, without the shrink (a copy that was never shown).
    void Hide();
    // The model's scale to 1.
    void FadeIn();

private:
    engine::Routine PulseAnimation();
    engine::Routine FloatAnimation();
    engine::Routine FadeOut();
    void SetModelScale(float scale);
    void SetColliderEnabled(bool enabled);

    engine::Vector3 _startPosition;
    engine::RoutineHandle _pulse;
    engine::RoutineHandle _float;
    engine::RoutineHandle _fadeOut;
    bool _isShown = false;
};

} // namespace Managers::Bonuses

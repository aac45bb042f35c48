#include "game/foundation/services/BasePlayerController.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/Format.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/foundation/services/InputManager.h"
#include "game/foundation/services/PlayerManager.h"

#include <algorithm>

namespace Shared::Objects::Player {

ENGINE_REFLECT(BasePlayerController, "Shared.Objects.Player.BasePlayerController",
               Shared::Components::SaveComponent) {}

Managers::InputManager* BasePlayerController::Input() const {
    return _input.Get();
}

engine::SceneObject& BasePlayerController::RootObject() const {
    return Owner();
}

engine::Transform& BasePlayerController::Transform() const {
    return GetTransform();
}

bool BasePlayerController::IsActive() const {
    return Enabled();
}

Entities::Player::PlayerController* BasePlayerController::AsRunCat() {
    return nullptr;
}

void BasePlayerController::CreationStep() {
    // Everything up to the delay runs inside this step, so the engine's enable step that follows
    // already reaches every registered part.
    Register().Detach();
}

engine::Task<> BasePlayerController::Register() {
    try {
        auto* players = engine::toolkit::Managers::Get<Managers::PlayerManager>();
        if (!players) throw Managers::MissingReferenceError("The PlayerManager is missing.");
        players->RegisterPlayer(this);
        _input = engine::toolkit::Managers::Get<Managers::InputManager>();
        RegisterComponents();
        // A cat whose parts could not all be registered is not saved either: the failure skips it.
        SaveComponent::CreationStep();
        // Real time: a pause at start-up must not hold the cat back.
        co_await engine::Delay(100);
        _isInitialized = true;
        OnInitialized.Invoke(this);
    } catch (const std::exception& e) {
        // A failed registration keeps the parts entered so far and never reports the cat ready.
        engine::Log::Error(e.what(), this);
    }
}

void BasePlayerController::RegisterComponents() {
    const std::vector<PlayerComponentBase*> found = Owner().FindAllInChildren<PlayerComponentBase>(true);
    for (PlayerComponentBase* component : found) {
        component->Initialize(*this, Input());
        const std::type_index type(typeid(*component));
        if (std::any_of(_components.begin(), _components.end(),
                        [&](const Entry& entry) { return entry.type == type; }))
            throw std::invalid_argument("Component " + component->TypeName() + " is already registered");
        _components.push_back(Entry{type, component});
    }
}

PlayerComponentBase* BasePlayerController::FindRegistered(std::type_index type) const {
    for (const Entry& entry : _components)
        if (entry.type == type) return entry.component.Get();
    return nullptr;
}

void BasePlayerController::FailMissing(const std::string& typeName) const {
    throw KeyNotFoundError(engine::text::Format(_isInitialized
                                                    ? "Component {0} not found after initialization"
                                                    : "Component {0} not found. Manager not initialized.",
                                                typeName));
}

template <class F> void BasePlayerController::ForEachRegistered(F&& step) {
    // A failing part ends the pass; the engine logs it at the step's boundary.
    for (std::size_t i = 0; i < _components.size(); ++i)
        if (PlayerComponentBase* component = _components[i].component.Get()) step(*component);
}

void BasePlayerController::EnableStep() {
    ForEachRegistered([](PlayerComponentBase& component) { component.Enable(); });
}

void BasePlayerController::DisableStep() {
    ForEachRegistered([](PlayerComponentBase& component) { component.Disable(); });
}

void BasePlayerController::DestroyStep() {
    SaveComponent::DestroyStep();
    ForEachRegistered([](PlayerComponentBase& component) { component.Destroy(); });
}

void BasePlayerController::FrameStep() {
    const float deltaTime = Managers::GameLogicManager::DeltaTime();
    ForEachRegistered([deltaTime](PlayerComponentBase& component) { component.UpdateComponent(deltaTime); });
}

void BasePlayerController::PhysicsStep() {
    const float fixedDeltaTime = Managers::GameLogicManager::FixedDeltaTime();
    ForEachRegistered(
        [fixedDeltaTime](PlayerComponentBase& component) { component.FixedUpdateComponent(fixedDeltaTime); });
}

void BasePlayerController::LateFrameStep() {
    // The fixed step, not the frame time: the late step has always been handed that value.
    const float fixedDeltaTime = Managers::GameLogicManager::FixedDeltaTime();
    ForEachRegistered(
        [fixedDeltaTime](PlayerComponentBase& component) { component.LateUpdateComponent(fixedDeltaTime); });
}

void BasePlayerController::Teleport(const engine::Vector3& position, const engine::Quaternion& rotation) {
    engine::Transform& transform = GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
}

} // namespace Shared::Objects::Player

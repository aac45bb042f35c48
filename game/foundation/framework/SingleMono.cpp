#include "game/foundation/framework/SingleMono.h"

#include "engine/core/Wait.h"

namespace Vantorel::Api::UpdateSystem {

void SingleMono::OnTick() {
    Tick();
}
void SingleMono::OnFixedTick() {
    FixedTick();
}
void SingleMono::OnLateTick() {
    LateTick();
}

void SingleMono::EnableStep() {
    try {
        OnEnabled();
        if (!_isSetup) {
            // Enabled again while still waiting: the wait under way will do.
            if (!_setUpTask.Core() || _setUpTask.IsCompleted()) _setUpTask = SetUp();
        } else if (!_isSubscribed) {
            Subscribe();
        }
    } catch (...) {
        // A subclass's enable work must not keep the component from ticking; nothing is reported.
    }
}

void SingleMono::DisableStep() {
    Unsubscribe();
    OnDisabled();
}

void SingleMono::DestroyStep() {
    Unsubscribe();
}

engine::Task<> SingleMono::SetUp() {
    // The task belongs to this component: the engine cancels it if the component goes first.
    // Components only ever run inside a playing world here, so there is no edit mode to refuse.
    if (!_globalUpdate) _globalUpdate = co_await Utilities::Singleton<GlobalUpdate>::GetAsync();
    while (!_globalUpdate && Enabled()) {
        _globalUpdate = co_await Utilities::Singleton<GlobalUpdate>::GetAsync();
        co_await engine::NextFrame();
    }
    if (!_globalUpdate) co_return;
    _isSetup = true;
    // Switched off while waiting: its next enable step subscribes it.
    if (Running()) Subscribe();
}

void SingleMono::Subscribe() {
    GlobalUpdate* globalUpdate = _globalUpdate.Get();
    if (!globalUpdate || _isSubscribed) return;
    globalUpdate->AddTickSystem(this);
    globalUpdate->AddFixedTickSystem(this);
    globalUpdate->AddLateTickSystem(this);
    _isSubscribed = true;
}

void SingleMono::Unsubscribe() {
    if (!_isSubscribed) return;
    if (GlobalUpdate* globalUpdate = _globalUpdate.Get()) {
        globalUpdate->RemoveTickSystem(this);
        globalUpdate->RemoveFixedTickSystem(this);
        globalUpdate->RemoveLateTickSystem(this);
    }
    _isSubscribed = false;
}

} // namespace Vantorel::Api::UpdateSystem

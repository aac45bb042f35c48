#include "engine/assets/LoadHandle.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine::detail {

void ResumeAwaiter(const std::shared_ptr<TaskCoreBase>& task, std::coroutine_handle<> coroutine) {
    if (World* world = World::CurrentOrNull()) world->Routines().ResumeTask(task, coroutine);
}

void LoadOperation::Complete(LoadStatus outcome, std::string failure) {
    if (status != LoadStatus::Loading) return;
    status = outcome;
    error = std::move(failure);
    // A continuation may start further loads or add callbacks; those wait for their own turn.
    auto pending = std::move(continuations);
    continuations.clear();
    for (auto& action : pending) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

void LoadOperation::WhenDone(std::function<void()> action) {
    if (status == LoadStatus::Loading) {
        continuations.push_back(std::move(action));
        return;
    }
    // Callers see one order whether or not the result was ready: never inside their own call.
    if (World* world = World::CurrentOrNull())
        world->Post(std::move(action));
    else
        action();
}

void LoadOperation::Release() {
    if (released) return;
    released = true;
    if (auto giveBack = std::exchange(onRelease, nullptr)) giveBack();
}

} // namespace engine::detail

#include "game/foundation/framework/TaskYieldExtensions.h"

#include <stdexcept>

namespace Vantorel::Api::Extensions {

TaskYieldExtensions::WaitForTaskCompletion::WaitForTaskCompletion(std::shared_ptr<engine::TaskCoreBase> task)
    : _task(std::move(task)) {}

bool TaskYieldExtensions::WaitForTaskCompletion::KeepWaiting() const {
    return !_task->done;
}

engine::WaitSpec TaskYieldExtensions::WaitForTaskCompletion::Spec() const {
    // The condition holds the task's state, so the wait outlives a dropped Task object.
    return engine::WaitSpec{engine::WaitKind::Until, 0.0, [task = _task] { return task->done; }, {}};
}

void TaskYieldExtensions::ThrowMissingTask() {
    throw std::invalid_argument("The argument 'task' is missing.");
}

} // namespace Vantorel::Api::Extensions

/*
 * Answers questions about a task through the state that its handles share, with a missing state
 * standing for a task that succeeded.
 */
#include "engine/tasks/task.h"

namespace engine {

bool AnyTask::Succeeded() const {
    return IsDone() && !Failed();
}

bool AnyTask::Failed() const {
    if (!state || state->IsPending()) {
        return false;
    }
    state->ObserveError();
    return state->CurrentStatus() != TaskState::Status::Succeeded;
}

std::string AnyTask::ErrorMessage() const {
    return state ? Describe(state->ObserveError()) : "";
}

void AnyTask::Cancel() const {
    if (state) {
        state->Cancel();
    }
}

}  // namespace engine

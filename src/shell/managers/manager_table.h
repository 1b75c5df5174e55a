#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/callbacks/callback_types.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/managers/manager_steps.h"

namespace bw {

// One manager as the start-up knows it: its step of the managers' list under its step id, and what drops it at
// a re-login under its re-login name. A manager without a step, or that no re-login drops, leaves that part
// empty.
struct ManagerEntry {
    std::string stepId;
    ManagerSteps::Factory step;
    std::string reloginName;
    CallbackVoid relogin;
};

// A step id or re-login name of managerEntry, or std::nullopt for none.
template <class Name>
concept ManagerEntryName = std::same_as<Name, std::nullopt_t> || std::convertible_to<Name, std::string>;

// T's entry: T's init as its step (ManagerSteps::initStep), T::relogin as its drop.
template <class T, ManagerEntryName Step, ManagerEntryName Relogin>
ManagerEntry managerEntry(Step stepId, Relogin reloginName) {
    ManagerEntry entry;
    if constexpr (!std::same_as<Step, std::nullopt_t>) {
        entry.stepId = std::move(stepId);
        entry.step = ManagerSteps::initStep<T>(entry.stepId);
    }
    if constexpr (!std::same_as<Relogin, std::nullopt_t>) {
        entry.reloginName = std::move(reloginName);
        entry.relogin = &T::relogin;
    }
    return entry;
}

// The entry of a step that runs `body` (a body LoadingTaskV2::create takes) under the step id; no re-login
// drops it.
template <LoadingTaskBody Body>
ManagerEntry stepEntry(std::string stepId, Body body) {
    ManagerEntry entry{.stepId = stepId};
    entry.step = [stepId = std::move(stepId), body = std::move(body)] { return LoadingTaskV2::create(stepId, body); };
    return entry;
}

// Every manager's entry, the areas' lists one after another. The managers' list builds its steps from it and a
// re-login drops by it.
struct ManagerTable {
    std::vector<ManagerEntry> entries;

    // The step of that id, or nothing when no entry provides it.
    ManagerSteps::Factory step(std::string_view stepId) const;
    // The drop of that re-login name, or nothing when no entry has it.
    CallbackVoid relogin(std::string_view reloginName) const;

    // Process-wide; filled once at start-up by the composition root.
    static ManagerTable& current();
};

}  // namespace bw

/*
 * Finds a manager's step factory or its re-login drop by a linear search of the shared table and
 * hands back a copy, empty when no entry has the name.
 */
#include "shell/managers/manager_table.h"

#include <algorithm>

namespace bw {

ManagerSteps::Factory ManagerTable::step(std::string_view stepId) const {
    // The first entry with the id wins, so a later duplicate is not reached.
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [stepId](const ManagerEntry& entry) { return entry.stepId == stepId; });
    return found == entries.end() ? nullptr : found->step;
}

CallbackVoid ManagerTable::relogin(std::string_view reloginName) const {
    const auto found = std::find_if(entries.begin(), entries.end(), [reloginName](const ManagerEntry& entry) {
        return entry.reloginName == reloginName;
    });
    return found == entries.end() ? nullptr : found->relogin;
}

ManagerTable& ManagerTable::current() {
    static ManagerTable table;  // current() slot (core/runtime/current_slot.h), filled by the composition root.
    return table;
}

}  // namespace bw

/*
 * Answers false without a manager and otherwise passes on the manager's own verdict.
 */
#include "core/time/server_time_check.h"

#include "core/time/backend_time_manager.h"

namespace bw {

bool isServerTimeValid() {
    const BackendTimeManager* manager = BackendTimeManager::Instance();
    return manager && manager->isTimeValid();
}

}  // namespace bw

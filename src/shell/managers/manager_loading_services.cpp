#include "shell/managers/manager_loading_services.h"

namespace bw {

ManagerLoadingServices& ManagerLoadingServices::current() {
    // Slot: filled when the game is installed.
    static ManagerLoadingServices services;
    return services;
}

}  // namespace bw

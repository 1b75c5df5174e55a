#include "shell/managers/manager_loading_services.h"

namespace bw {

ManagerLoadingServices& ManagerLoadingServices::current() {
    static ManagerLoadingServices services;
    return services;
}

}  // namespace bw

/*
 * Keeps the one shared set of services for the social routes: current() hands it out to be filled,
 * and checked() throws while a pointer or function in it is still empty.
 */
#include "session/social/social_route_services.h"

#include <stdexcept>

namespace bw {

SocialRouteServices& SocialRouteServices::current() {
    // Slot: filled when the game is installed.
    static SocialRouteServices services;
    return services;
}

SocialRouteServices& SocialRouteServices::checked() {
    SocialRouteServices& services = current();
    if (!services.api || !services.apple || !services.credentials || !services.screens || !services.logSocialLogIn ||
        !services.doneMainTasks)
        throw std::logic_error("social route services are not set");
    return services;
}

}  // namespace bw

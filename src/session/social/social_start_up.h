#pragma once

namespace bw {

// The social log-in start-up's first steps: "configureSocial" installs the social network (gaming permissions,
// friend photos of 250) and "initSocialSdk" initialises its SDK, ending whatever the SDK answers. The SDK's
// ready callback reaches the network's analytics, so its app events can go out.
class SocialStartUp {
public:
    static void install();
};

}  // namespace bw

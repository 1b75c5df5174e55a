#pragma once

namespace bw {

// The notification permission. So far nothing asks for it.
class PushPermissionRoute {
public:
    // Asks for the permission without interaction at the first log-in.
    static void onLaunch() {}
};

}  // namespace bw

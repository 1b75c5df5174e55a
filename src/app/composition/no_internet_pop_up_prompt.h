#pragma once

#include "session/auth/log_in_services.h"

namespace bw {

// A failed log-in shows the "NoInternetPopUp"; its Retry starts the next log-in cycle.
class NoInternetPopUpPrompt : public INetworkErrorPrompt {
public:
    void showNoInternetPopUp(CallbackVoid retry) override;
};

}  // namespace bw

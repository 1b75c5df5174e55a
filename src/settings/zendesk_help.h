#pragma once

#include "config/service_settings.h"
#include "core/runtime/manager.h"
#include "shell/loading/loading_task_v2.h"

namespace bw {

// The help desk. So far there is no help-desk service on this platform: its loading task keeps the
// configuration.
class ZendeskHelp : public ManagerInstance<ZendeskHelp> {
public:
    static ILoadingTaskV2Ptr getLoadingTask(ZendeskSettings config) {
        return LoadingTaskV2::create("ZendeskHelp", [config] { Instance().configuration_ = config; });
    }
    const ZendeskSettings& configuration() const { return configuration_; }

private:
    ZendeskSettings configuration_;
};

}  // namespace bw

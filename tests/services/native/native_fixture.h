#pragma once

#include "core/ticker/each_second.h"
#include "platform/devices/plugins/plugin_rules.h"
#include "services/native/native_plugins.h"
#include "support/engine_fixture.h"

#include <string>
#include <string_view>
#include <vector>

namespace bw::test {

// A fresh engine with the main-thread queue running, and fresh plug-ins: the scripted host without rules, the
// journal in memory.
class NativeFixture : public EngineFixture {
protected:
    NativeFixture() {
        EachSecond::Instance();
        step(2);
    }

    void setRules(std::string_view rules) {
        plugins.pluginHost.setRules(devices::PluginRules::parse(rules, "the test"));
    }
    std::int64_t frame() { return engine().time().frameCount(); }
    // The journal lines that contain the text.
    std::vector<std::string> journalWith(std::string_view text) const {
        std::vector<std::string> found;
        for (const std::string& line : plugins.journal.lines())
            if (line.find(text) != std::string::npos) found.push_back(line);
        return found;
    }

    NativePlugins plugins;
};

}  // namespace bw::test

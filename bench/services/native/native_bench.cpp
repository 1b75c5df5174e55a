#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "services/native/native_plugins.h"

namespace bw {
namespace {

constexpr const char* kPlugin = "com/ploxa/bench/Plugin";

// A request of about 1 kB: an event with twenty text parameters.
SdkParcel kilobyteParcel() {
    SdkParcel parcel;
    parcel.methodName = "logEvent";
    JSONObject arguments;
    arguments.set("name", "merge_items");
    for (int index = 0; index < 20; ++index)
        arguments.set("parameter_" + std::to_string(index), std::string(30, static_cast<char>('a' + index)));
    parcel.arguments = arguments;
    return parcel;
}

// The send of a parcel to a plug-in method already looked up: packing, the Java string, the call and the check.
// The plug-in itself does nothing, as the phone's plug-ins are not the game's cost.
void BM_SendKilobyteParcelThroughCachedHandle(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    NativePlugins plugins;
    plugins.jvm.defineStaticMethod(kPlugin, "processParcel", "(Ljava/lang/String;)V", [](const auto& argument) {
        benchmark::DoNotOptimize(argument->size());
        return devices::JavaValue();
    });
    const SdkParcel parcel = kilobyteParcel();
    state.counters["bytes"] = static_cast<double>(parcel.packToString().size());
    plugins.android.sendParcel(kPlugin, "processParcel", parcel);
    for (auto _ : state) plugins.android.sendParcel(kPlugin, "processParcel", parcel);
}
BENCHMARK(BM_SendKilobyteParcelThroughCachedHandle);

// A plug-in's reply read from its text and dispatched to its registered callback, on the main thread.
void BM_ParseAndDispatchReply(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    engine::Engine engine;
    NativePlugins plugins;
    plugins.sdk.init();
    plugins.callbacks.init();
    int answered = 0;
    for (auto _ : state) {
        const std::int32_t number = plugins.callbacks.registerCallback([&answered](const SdkParcel& reply) {
            answered += reply.arguments && reply.arguments->getBool("success") ? 1 : 0;
        });
        const std::string text =
            R"({"method":"showVideo","arguments":{"success":true},"data":{"callback":)" + std::to_string(number) + "}}";
        plugins.callbacks.processParcel(SdkParcel::readFromString(text));
    }
    benchmark::DoNotOptimize(answered);
}
BENCHMARK(BM_ParseAndDispatchReply);

// The breadcrumb set again at every scene, pop-up and ad while it has not changed.
void BM_RepeatedBreadcrumb(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    NativePlugins plugins;
    plugins.anr.setMessage("ScL.CLS3");
    const std::string breadcrumb = "ScL.CLS3";
    for (auto _ : state) plugins.anr.setMessage(breadcrumb);
}
BENCHMARK(BM_RepeatedBreadcrumb);

}  // namespace
}  // namespace bw

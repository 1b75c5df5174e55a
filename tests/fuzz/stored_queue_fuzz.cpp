// Any text as the stored queue of the device: loading it never fails, every stored parcel is either queued
// or set aside, and the queue stored afterwards loads again as it is, with nothing set aside.
#include "testing/frame_loop.h"
#include "testing/server_fixture.h"

#include "platform/engine/log.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

std::unique_ptr<bw::testing::FrameLoop> loop;

int storedCount(const bw::JSONObject& record, std::string_view key) {
    const auto parcels = record.getArray(key);
    return parcels ? parcels->Count() : 0;
}

int setAsideCount(bw::IServerStorage& storage, const std::string& key) {
    const auto record = storage.readRecord(key);
    const auto parcels = record ? record->getArray("parcels") : std::nullopt;
    return parcels ? parcels->Count() : 0;
}

void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    bw::engine::Log::setStderrEnabled(false);
    loop = std::make_unique<bw::testing::FrameLoop>();
    std::atexit([] { loop.reset(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace bw;
    const JSONObject stored(std::string_view(reinterpret_cast<const char*>(data), size));
    MemoryServerStorage storage;
    testing::QueueFixture first(&storage);
    storage.writeRecord(first.pending.storageKey(), stored);
    loop->run(first.pending.prepareForUse());
    const int queued = first.pending.holder()->getPendingCount();
    const int aside = setAsideCount(storage, first.pending.setAsideKey());
    check(first.pending.holder()->notconfirmed_actions.empty(), "a batch in flight after loading");
    check(queued + aside == storedCount(stored, "actions") + storedCount(stored, "nonConfirmed"),
          "a stored parcel was neither queued nor set aside");

    testing::QueueFixture second(&storage);
    loop->run(second.pending.prepareForUse());
    check(second.pending.holder()->getPendingCount() == queued, "the stored queue does not load again");
    check(setAsideCount(storage, second.pending.setAsideKey()) == aside, "loading again set more aside");
    return 0;
}

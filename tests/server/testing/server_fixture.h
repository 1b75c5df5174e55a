#pragma once

#include "server/actions/merge_part_save_actions.h"
#include "server/holders/api.h"
#include "server/holders/local_api.h"
#include "server/pending/api_pending_actions.h"
#include "server/services/server_storage.h"
#include "server/services/server_time.h"

#include <memory>
#include <string>

namespace bw::testing {

inline constexpr std::string_view kDeviceId = "mb-12345678-1700000000000";

// A device time that only moves when told to.
struct FakeDeviceClock {
    std::int64_t now = 1'700'000'000'000;
};

// The holders and the queue over in-memory storage, with a valid server time and a current record.
struct QueueFixture {
    explicit QueueFixture(IServerStorage* storageOverride = nullptr)
        : storage(storageOverride ? *storageOverride : memory),
          serverTime([clock = &deviceClock] { return clock->now; }),
          api(localApi),
          pending(api, storage, serverTime, std::string(kDeviceId)) {
        serverTime.setBackendTime(deviceClock.now - 5000);
    }

    void publishFreshRecord() {
        auto record = std::make_shared<Player>();
        record->fullId = "player-1";
        api.setPlayerFromBackend(record);
        localApi.setPlayerFromBackend(record->mergeData);
    }

    MemoryServerStorage memory;
    IServerStorage& storage;
    FakeDeviceClock deviceClock;
    OffsetServerTime serverTime;
    LocalApi localApi;
    Api api;
    ApiPendingActions pending;
};

// An energy state save whose record carries one marker value.
inline std::shared_ptr<EnergyStatusSaveAction> energySave(int energy) {
    auto info = std::make_shared<PlayerEnergyInfo>();
    info->json().set("energy", energy);
    return std::make_shared<EnergyStatusSaveAction>(info);
}

inline std::shared_ptr<MergeTableSaveTableAction> boardSave(const std::string& tableId, int marker) {
    PlayerMergeTable table;
    table.tableId = tableId;
    table.table.set("width", marker);
    return std::make_shared<MergeTableSaveTableAction>(table);
}

}  // namespace bw::testing

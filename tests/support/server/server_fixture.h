/*
 * Wires the record holders, the pending action queue and server time together over a fake clock,
 * and builds small saves and boards to push through them. The helpers put a marker number into a
 * save or board, and boardMarker reads a board's number back, so a test can tell which one
 * arrived.
 */
#pragma once

#include "record/actions/merge_record_saves.h"
#include "record/holders/api.h"
#include "record/holders/local_api.h"
#include "record/pending/api_pending_actions.h"
#include "record/services/server_storage.h"
#include "record/services/server_time.h"
#include "support/fake_device_clock.h"

#include <cstdint>
#include <memory>
#include <string>

namespace bw::test {

inline constexpr std::string_view kDeviceId = "mb-12345678-1700000000000";
inline constexpr std::int64_t kQueueStartUtcMs = 1'700'000'000'000;

// The holders and the queue over in-memory storage, with a valid server time and a current record.
struct QueueFixture {
    // Members are built in the order they are declared below, so the memory store and the clock
    // come before what uses them. A storage passed in is borrowed and must outlive the fixture;
    // with null the fixture's own memory is used.
    explicit QueueFixture(IServerStorage* storageOverride = nullptr)
        : storage(storageOverride ? *storageOverride : memory),
          serverTime([clock = &deviceClock] { return clock->utcNowMs(); }),
          localApi(storage, pending),
          api(localApi),
          pending(api, storage, serverTime, std::string(kDeviceId)) {
        // Server time starts 5000 ms behind the device clock, so a timestamp taken from the wrong
        // clock shows.
        serverTime.setBackendTime(deviceClock.utcNowMs() - 5000);
    }

    void publishFreshRecord() {
        auto record = std::make_shared<Player>();
        record->fullId = "player-1";
        // Both holders are fed from one record: the merge part given to the local holder is the
        // one inside the player.
        api.setPlayerFromBackend(record);
        localApi.setPlayerFromBackend(record->mergeData);
    }

    MemoryServerStorage memory;
    IServerStorage& storage;
    FakeDeviceClock deviceClock{kQueueStartUtcMs};
    OffsetServerTime serverTime;
    LocalApi localApi;
    Api api;
    ApiPendingActions pending;
};

// An energy state save whose record carries one marker value.
inline PendingActionPtr energySave(int energy) {
    MergePlayer state;
    state.energyInfo->json().set("energy", energy);
    return MergeRecordSaveAction::ofPart(MergeRecordSave::EnergyInfo, state);
}

// A stored board {"id", "revisionId", "table": {"width": marker}}.
inline RawJsonRecord storedBoard(const std::string& tableId, int marker) {
    JSONObject board;
    board.set("id", tableId);
    // The revision is the same for every board, so two boards differ only in id and marker.
    board.set("revisionId", "3f2504e0-4f89-11d3-9a0c-0305e82c3301");
    JSONObject table;
    table.set("width", marker);
    board.set("table", table);
    return RawJsonRecord(board);
}

inline PendingActionPtr boardSave(const std::string& tableId, int marker) {
    return MergeRecordSaveAction::ofBoard(storedBoard(tableId, marker));
}

inline int boardMarker(const RawJsonRecord& board) {
    // Reverses storedBoard: a board made with marker 7 gives 7.
    return board.json().getObject("table")->getInt("width");
}
inline std::string boardId(const RawJsonRecord& board) {
    return board.json().getString("id").value_or("");
}

}  // namespace bw::test

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/utils/u_random.h"
#include "platform/crypto/guid.h"
#include "support/board/board_game_fixture.h"

namespace bw {
namespace {

using test::contentOf;

// One headless board session: a fresh queue over memory, the board services and a running game.
class BoardSession : public test::BoardGameFixture {
public:
    void TestBody() override {}

    // Two merges and a move, then the queue's stored record and the saved main board, as text.
    std::string playAndReadRecords() {
        startWith({{{2, 3}, contentOf("tool", 1)},
                   {{3, 3}, contentOf("tool", 1)},
                   {{5, 3}, contentOf("tool", 2)},
                   {{1, 4}, contentOf("paint", 0)}});
        harness.drag({2, 3}, {3, 3});
        harness.drag({3, 3}, {5, 3});
        harness.drag({1, 4}, {4, 2});
        const auto queueRecord = queue.storage.readRecord(queue.pending.storageKey());
        const RawJsonRecord* board = storedBoard("main");
        EXPECT_TRUE(queueRecord && board);
        if (!queueRecord || !board) return {};
        return queueRecord->ToString() + "\n" + board->json().ToString();
    }
};

// Every random draw of a run from one seed: the shared source and the GUIDs of revisions and actions.
class SeededRun {
public:
    explicit SeededRun(std::uint32_t seed) : guidDraws_(std::make_shared<MersenneRandomSource>(seed + 1)) {
        URandom::setSharedSource(std::make_shared<MersenneRandomSource>(seed));
        crypto::Guid::setOctetSource([draws = guidDraws_](crypto::Guid::Octets& octets) {
            for (auto& octet : octets) octet = static_cast<std::uint8_t>(draws->range(0, 256));
        });
    }
    ~SeededRun() {
        crypto::Guid::setOctetSource(nullptr);
        URandom::setSharedSource(std::make_shared<MersenneRandomSource>(1));
    }
    SeededRun(const SeededRun&) = delete;
    SeededRun& operator=(const SeededRun&) = delete;

private:
    std::shared_ptr<MersenneRandomSource> guidDraws_;
};

std::string recordsOfASeededSession(std::uint32_t seed) {
    const SeededRun run(seed);
    BoardSession session;
    return session.playAndReadRecords();
}

TEST(BoardSessionReplayTest, ASeededSessionStoresTheSameBytesEveryRun) {
    const std::string first = recordsOfASeededSession(42);
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first.find("tool:3"), std::string::npos) << "the session's merges reached the stored board";
    EXPECT_EQ(recordsOfASeededSession(42), first);
    EXPECT_NE(recordsOfASeededSession(43), first) << "another seed gives other identifiers";
}

}  // namespace
}  // namespace bw

/*
 * Keeps players, tokens, parcels, receipts and grant tallies in one SQLite file, and lets one
 * write transaction run at a time. A write that finds nothing under way commits on its caller's
 * thread; otherwise it is queued, and the writer thread commits the whole queue as one group. Both
 * routes end in commitGroup, which gives each work its own savepoint, so that one failing work
 * leaves the others standing. writeMutex_ guards the queue and its flags, poolMutex_ only the idle
 * connections. The constructor brings the tables up to date before a caller can use them.
 */
#include "gameserver/player_database.h"

#include "platform/crypto/digest.h"
#include "platform/crypto/keyed_digest.h"

#include <functional>

namespace bw::gameserver {

namespace {
std::int64_t schemaVersion(SqliteConnection& connection) {
    auto statement = connection.prepare("PRAGMA user_version");
    statement.step();
    return statement.columnInt(0);
}

// Tokens are kept as digests, so that a copy of the database logs nobody in.
std::string tokenKey(std::string_view token) {
    // Storing and looking up a token both come through here, so a change of digest or text form
    // makes the stored tokens unfindable.
    return crypto::hexText(crypto::sha256(crypto::asBytes(token)));
}

// Expired tokens of other devices dropped by each log-in: more than the one it adds, so the table stays bounded.
constexpr std::int64_t kExpiredTokensSweptPerLogIn = 8;
}  // namespace

// writer_ is the last member declared, so the thread starts only once the mutexes, the queue and
// the flags it uses exist.
PlayerDatabase::PlayerDatabase(const std::filesystem::path& file)
    : file_(file), checkpointer_(file), writer_([this] { runWriter(); }) {
    try {
        migrate();
    } catch (...) {
        // The destructor does not run when a constructor throws, and destroying a thread that was
        // not joined ends the process.
        stopWriter();
        throw;
    }
}

PlayerDatabase::~PlayerDatabase() {
    stopWriter();
}

void PlayerDatabase::stopWriter() {
    {
        std::lock_guard lock(writeMutex_);
        // Set under the mutex, so that the writer cannot test its wait condition just before the
        // change and then sleep through the notification.
        stopping_ = true;
    }
    writesQueued_.notify_one();
    writer_.join();
}

// Takes the connection returned last, or opens a new one when none is idle. The pool therefore
// grows to the largest number of leases held at once, and its connections stay open as long as the
// database.
PlayerDatabase::Lease::Lease(PlayerDatabase& database) : database_(database) {
    {
        std::lock_guard lock(database_.poolMutex_);
        if (!database_.idle_.empty()) {
            connection_ = std::move(database_.idle_.back());
            database_.idle_.pop_back();
        }
    }
    // Opened outside poolMutex_, so that a slow open does not hold up threads that take or return
    // other connections.
    if (!connection_) {
        connection_ = std::make_unique<SqliteConnection>(database_.file_);
        database_.checkpointer_.watch(connection_->handle());
    }
}

PlayerDatabase::Lease::~Lease() {
    std::lock_guard lock(database_.poolMutex_);
    database_.idle_.push_back(std::move(connection_));
}

// Version 1 keys applied parcels by player and ties tokens to their device. Tokens of version 0 name no
// device, so they cannot be expired one by one: they are dropped and their clients log in again. Version 2 keeps
// tokens as digests with their expiry; the tokens of version 1 are dropped the same way. The tables of unknown
// parcels, of receipts and of grant budgets are made whatever the version.
void PlayerDatabase::migrate() {
    // A new file reports version 0 and takes the same path as an old one. The tables and the
    // version number change in one transaction, so a failure leaves the old version and the
    // migration runs again at the next start.
    transaction([](Transaction& transaction) {
        SqliteConnection& connection = transaction.connection_;
        const std::int64_t version = schemaVersion(connection);
        if (version >= 2) return;
        if (version == 1) {
            connection.execute("DROP TABLE tokens;");
            createTokens(connection);
            return;
        }
        // SQLite cannot change a table's primary key in place, so the parcels are copied into a
        // new table that then takes the old name. Creating applied_parcels first lets the copy run
        // on a new file too, with no rows.
        connection.execute(
            "CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, record TEXT NOT NULL);"
            "CREATE TABLE IF NOT EXISTS identities (provider TEXT NOT NULL, user TEXT NOT NULL,"
            " player_id TEXT NOT NULL, PRIMARY KEY (provider, user));"
            "DROP TABLE IF EXISTS tokens;"
            "CREATE TABLE IF NOT EXISTS applied_parcels (parcel_id TEXT PRIMARY KEY, player_id TEXT NOT NULL);"
            "CREATE TABLE applied_parcels_of_players (player_id TEXT NOT NULL, parcel_id TEXT NOT NULL,"
            " PRIMARY KEY (player_id, parcel_id)) WITHOUT ROWID;"
            "INSERT INTO applied_parcels_of_players (player_id, parcel_id)"
            " SELECT player_id, parcel_id FROM applied_parcels;"
            "DROP TABLE applied_parcels;"
            "ALTER TABLE applied_parcels_of_players RENAME TO applied_parcels;");
        createTokens(connection);
    });
    transaction([](Transaction& transaction) {
        transaction.connection_.execute(
            "CREATE TABLE IF NOT EXISTS unknown_parcels (player_id TEXT NOT NULL, parcel_id TEXT NOT NULL,"
            " parcel TEXT NOT NULL, PRIMARY KEY (player_id, parcel_id)) WITHOUT ROWID;"
            "CREATE TABLE IF NOT EXISTS store_receipts (receipt_id TEXT PRIMARY KEY, player_id TEXT NOT NULL,"
            " product_id TEXT NOT NULL, charged_at INTEGER NOT NULL, spent INTEGER NOT NULL DEFAULT 0);"
            "CREATE TABLE IF NOT EXISTS grant_budgets (player_id TEXT NOT NULL, kind TEXT NOT NULL,"
            " day INTEGER NOT NULL, granted INTEGER NOT NULL, PRIMARY KEY (player_id, kind)) WITHOUT ROWID;");
    });
}

// Needs the old tokens table gone, since the CREATE has no IF NOT EXISTS. The first index serves
// the trimming of one device's tokens, the second the sweep over all devices. Setting the version
// here ends both migration paths at 2.
void PlayerDatabase::createTokens(SqliteConnection& connection) {
    connection.execute(
        "CREATE TABLE tokens (token_key TEXT PRIMARY KEY, player_id TEXT NOT NULL, device TEXT NOT NULL,"
        " expires_at INTEGER NOT NULL);"
        "CREATE INDEX tokens_of_device ON tokens (device, expires_at);"
        "CREATE INDEX tokens_by_expiry ON tokens (expires_at);"
        "PRAGMA user_version = 2;");
}

void PlayerDatabase::write(const std::function<void(Transaction&)>& work) {
    // Lives on this stack frame and refers to the caller's work, which holds because this method
    // returns only after the work's transaction has ended.
    PendingWrite mine{work, nullptr, {}};
    std::future<void> outcome = mine.outcome.get_future();
    std::unique_lock lock(writeMutex_);
    // Both conditions matter: with works already queued, committing here would overtake them.
    // Example: A commits alone, B and C arrive meanwhile and queue, then the writer commits B and
    // C together, so three works make two transactions.
    if (!committing_ && waitingWrites_.empty()) {
        // Nothing to share a transaction with: committed here, without waking the writer thread and back.
        committing_ = true;
        lock.unlock();
        commitGroup({&mine});
        lock.lock();
        committing_ = false;
        const bool othersWaiting = !waitingWrites_.empty();
        lock.unlock();
        // The notifications sent by the queued writes came while committing_ was true, so the
        // writer went back to sleep; without this one they could wait forever.
        if (othersWaiting) writesQueued_.notify_one();
        if (mine.failure) std::rethrow_exception(mine.failure);
        return;
    }
    waitingWrites_.push_back(&mine);
    lock.unlock();
    writesQueued_.notify_one();
    outcome.get();
}

void PlayerDatabase::runWriter() {
    std::unique_lock lock(writeMutex_);
    while (true) {
        // Tested before sleeping as well, so works queued during the last commit are taken at once
        // without another notification.
        writesQueued_.wait(lock, [this] { return stopping_ || (!waitingWrites_.empty() && !committing_); });
        // Reached with an empty queue only when stopping, so works still queued at that moment are
        // committed before the thread ends.
        if (waitingWrites_.empty()) return;
        std::vector<PendingWrite*> group;
        group.swap(waitingWrites_);
        committing_ = true;
        // Released during the commit so that new writes can queue; committing_ keeps them from
        // starting a transaction of their own.
        lock.unlock();
        commitGroup(group);
        for (PendingWrite* write : group) {
            // The waiting thread may end the write as soon as the outcome is set: nothing of it is used after.
            std::promise<void> outcome = std::move(write->outcome);
            if (write->failure)
                outcome.set_exception(write->failure);
            else
                outcome.set_value();
        }
        lock.lock();
        committing_ = false;
    }
}

void PlayerDatabase::commitGroup(const std::vector<PendingWrite*>& group) {
    // Covers taking the lease too: if no connection can be opened, every work gets that failure
    // instead of the exception ending the writer thread.
    try {
        Lease lease(*this);
        Transaction transaction(*lease);
        // Takes SQLite's write lock at once. A transaction that began as a reader could be refused
        // when a work first writes after reading.
        lease->run("BEGIN IMMEDIATE");
        try {
            for (PendingWrite* write : group) {
                lease->run("SAVEPOINT work");
                try {
                    write->work(transaction);
                } catch (...) {
                    write->failure = std::current_exception();
                    lease->run("ROLLBACK TO work");
                }
                // ROLLBACK TO undoes the work but leaves its savepoint open, so the release is
                // needed after a failure as well as after a success.
                lease->run("RELEASE work");
            }
            lease->run("COMMIT");
            checkpointer_.restartLogIfDue(lease->handle());
        } catch (...) {
            // SQLite has rolled some failures back already.
            if (!sqlite3_get_autocommit(lease->handle())) lease->execute("ROLLBACK");
            throw;
        }
        std::lock_guard lock(writeMutex_);
        ++commits_;
    } catch (...) {
        for (PendingWrite* write : group)
            if (!write->failure) write->failure = std::current_exception();
    }
}

int PlayerDatabase::commits() const {
    std::lock_guard lock(writeMutex_);
    return commits_;
}

std::size_t PlayerDatabase::writesWaiting() const {
    std::lock_guard lock(writeMutex_);
    return waitingWrites_.size();
}

std::optional<std::string> PlayerDatabase::Transaction::playerForIdentity(std::string_view provider,
                                                                          std::string_view user) {
    auto statement = connection_.prepare("SELECT player_id FROM identities WHERE provider = ?1 AND user = ?2");
    statement.bind(1, provider).bind(2, user);
    if (!statement.step()) return std::nullopt;
    return statement.columnText(0);
}

void PlayerDatabase::Transaction::linkIdentity(std::string_view provider, std::string_view user,
                                               std::string_view playerId) {
    // Linking a known identity again moves it to the new player instead of failing.
    auto statement = connection_.prepare(
        "INSERT INTO identities (provider, user, player_id) VALUES (?1, ?2, ?3)"
        " ON CONFLICT (provider, user) DO UPDATE SET player_id = excluded.player_id");
    statement.bind(1, provider).bind(2, user).bind(3, playerId);
    statement.step();
}

std::optional<std::string> PlayerDatabase::Transaction::playerForToken(std::string_view token, std::int64_t now) {
    // A token is good strictly before its expiry: stored at 1,000, it expires at 86,401,000 and is
    // last found at 86,400,999. The deletes in storeToken use the opposite test, so they never
    // drop a live token for its age.
    auto statement = connection_.prepare("SELECT player_id FROM tokens WHERE token_key = ?1 AND expires_at > ?2");
    statement.bind(1, tokenKey(token)).bind(2, now);
    if (!statement.step()) return std::nullopt;
    return statement.columnText(0);
}

void PlayerDatabase::Transaction::storeToken(std::string_view token, std::string_view playerId, std::string_view device,
                                             std::int64_t now) {
    auto insert =
        connection_.prepare("INSERT INTO tokens (token_key, player_id, device, expires_at) VALUES (?1, ?2, ?3, ?4)");
    insert.bind(1, tokenKey(token)).bind(2, playerId).bind(3, device).bind(4, now + kTokenLifetimeMilliseconds);
    insert.step();
    // Runs after the insert so that the new token counts among those kept: a device with 64 live
    // tokens has 65 rows here and loses the one that expires first. Equal expiries are settled by
    // rowid, the later row staying. The count is by device, whichever players its tokens name.
    auto expireOwn = connection_.prepare(
        "DELETE FROM tokens WHERE device = ?1 AND (expires_at <= ?2 OR rowid NOT IN"
        " (SELECT rowid FROM tokens WHERE device = ?1 ORDER BY expires_at DESC, rowid DESC LIMIT ?3))");
    expireOwn.bind(1, device).bind(2, now).bind(3, std::int64_t{kLiveTokensPerDevice});
    expireOwn.step();
    // The limit sits in a subquery because SQLite accepts LIMIT on DELETE itself only when built
    // with that option.
    auto sweep = connection_.prepare(
        "DELETE FROM tokens WHERE rowid IN (SELECT rowid FROM tokens WHERE expires_at <= ?1 LIMIT ?2)");
    sweep.bind(1, now).bind(2, kExpiredTokensSweptPerLogIn);
    sweep.step();
}

std::optional<std::string> PlayerDatabase::Transaction::loadRecord(std::string_view playerId) {
    auto statement = connection_.prepare("SELECT record FROM players WHERE id = ?1");
    statement.bind(1, playerId);
    if (!statement.step()) return std::nullopt;
    return statement.columnText(0);
}

void PlayerDatabase::Transaction::saveRecord(std::string_view playerId, std::string_view recordJson) {
    // Updating in place keeps the row's rowid, on which otherRecords relies for its order by
    // creation; INSERT OR REPLACE would give the row a new one at each save.
    auto statement = connection_.prepare(
        "INSERT INTO players (id, record) VALUES (?1, ?2) ON CONFLICT (id) DO UPDATE SET record = excluded.record");
    statement.bind(1, playerId).bind(2, recordJson);
    statement.step();
}

std::vector<PlayerDatabase::StoredRecord> PlayerDatabase::Transaction::otherRecords(std::string_view playerId,
                                                                                    int limit) {
    // SQLite reads a negative limit as no limit, so the caller must pass zero or more.
    auto statement = connection_.prepare("SELECT id, record FROM players WHERE id <> ?1 ORDER BY rowid DESC LIMIT ?2");
    statement.bind(1, playerId).bind(2, std::int64_t{limit});
    std::vector<StoredRecord> records;
    while (statement.step()) records.push_back({statement.columnText(0), statement.columnText(1)});
    return records;
}

bool PlayerDatabase::Transaction::isParcelApplied(std::string_view parcelId, std::string_view playerId) {
    auto statement = connection_.prepare("SELECT 1 FROM applied_parcels WHERE player_id = ?1 AND parcel_id = ?2");
    statement.bind(1, playerId).bind(2, parcelId);
    return statement.step();
}

bool PlayerDatabase::Transaction::markParcelApplied(std::string_view parcelId, std::string_view playerId) {
    auto statement =
        connection_.prepare("INSERT OR IGNORE INTO applied_parcels (player_id, parcel_id) VALUES (?1, ?2)");
    statement.bind(1, playerId).bind(2, parcelId);
    statement.step();
    // An ignored insert changes no row. The count belongs to the latest statement on this
    // connection, so it is read before anything else runs.
    return connection_.changes() > 0;
}

void PlayerDatabase::Transaction::keepUnknownParcel(std::string_view parcelId, std::string_view playerId,
                                                    std::string_view parcelJson) {
    // When the same parcel comes again, the text kept first stays.
    auto statement =
        connection_.prepare("INSERT OR IGNORE INTO unknown_parcels (player_id, parcel_id, parcel) VALUES (?1, ?2, ?3)");
    statement.bind(1, playerId).bind(2, parcelId).bind(3, parcelJson);
    statement.step();
}

void PlayerDatabase::Transaction::recordCharge(std::string_view receiptId, std::string_view playerId,
                                               std::string_view productId, std::int64_t chargedAt) {
    // Has no conflict clause, unlike the other inserts with a caller's key: a repeated receipt id
    // must fail, not reset a receipt that is already spent.
    auto statement = connection_.prepare(
        "INSERT INTO store_receipts (receipt_id, player_id, product_id, charged_at) VALUES (?1, ?2, ?3, ?4)");
    statement.bind(1, receiptId).bind(2, playerId).bind(3, productId).bind(4, chargedAt);
    statement.step();
}

std::optional<std::string> PlayerDatabase::Transaction::unspentReceiptProduct(std::string_view receiptId,
                                                                              std::string_view playerId) {
    // An unknown receipt, another player's and a spent one all give the same empty answer.
    auto statement = connection_.prepare(
        "SELECT product_id FROM store_receipts WHERE receipt_id = ?1 AND player_id = ?2 AND spent = 0");
    statement.bind(1, receiptId).bind(2, playerId);
    if (!statement.step()) return std::nullopt;
    return statement.columnText(0);
}

bool PlayerDatabase::Transaction::spendReceipt(std::string_view receiptId, std::string_view playerId) {
    // Test and change are one statement, so a second call for the same receipt matches no row and
    // returns false.
    auto statement = connection_.prepare(
        "UPDATE store_receipts SET spent = 1 WHERE receipt_id = ?1 AND player_id = ?2 AND spent = 0");
    statement.bind(1, receiptId).bind(2, playerId);
    statement.step();
    return connection_.changes() > 0;
}

std::int64_t PlayerDatabase::Transaction::grantedOnDay(std::string_view playerId, std::string_view kind,
                                                       std::int64_t day) {
    auto statement =
        connection_.prepare("SELECT granted FROM grant_budgets WHERE player_id = ?1 AND kind = ?2 AND day = ?3");
    statement.bind(1, playerId).bind(2, kind).bind(3, day);
    // A row left from another day does not match and counts as zero, so a new day starts afresh
    // without any clean-up.
    return statement.step() ? statement.columnInt(0) : 0;
}

void PlayerDatabase::Transaction::recordGranted(std::string_view playerId, std::string_view kind, std::int64_t day,
                                                std::int64_t granted) {
    // Stores the new total, not an increase, over the kind's single row. With 5 stored for day 10,
    // recording 2 for day 11 leaves only day 11 with 2, and day 10 then reads as 0.
    auto statement = connection_.prepare(
        "INSERT INTO grant_budgets (player_id, kind, day, granted) VALUES (?1, ?2, ?3, ?4)"
        " ON CONFLICT (player_id, kind) DO UPDATE SET day = excluded.day, granted = excluded.granted");
    statement.bind(1, playerId).bind(2, kind).bind(3, day).bind(4, granted);
    statement.step();
}

}  // namespace bw::gameserver

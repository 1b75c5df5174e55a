/*
 * Opens the SQLite database, checks it, reads the whole table into a map and later writes batches
 * of changes back. Both open functions go through connectAndRead(), which reports SQLite failures
 * as SqliteError; openFile() answers them by moving the file aside or staying in memory, and
 * write() by a logged false. The connection belongs to a Connection until the schema and values
 * are ready, and then to the PreferencesDatabase, which must finalize its statements before
 * closing.
 */
#include "platform/engine/preferences_database.h"

#include "platform/engine/log.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <limits>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace bw::engine {
namespace {

constexpr int kBusyTimeoutMs = 2000;

class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    // Another connection holds the file: it is in use, not damaged.
    bool isLocked() const {
        // An extended result code keeps its primary code in the low byte: 517
        // (SQLITE_BUSY_SNAPSHOT) & 0xff gives 5, SQLITE_BUSY.
        const int primary = code_ & 0xff;
        return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
    }

private:
    int code_;
};

struct ConnectionCloser {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

using Statement = PreferencesDatabase::Statement;

// The exception copies the message, because SQLite's text belongs to the connection and is gone
// once unwinding closes it.
[[noreturn]] void fail(sqlite3* connection, int code) {
    throw SqliteError(code, connection ? sqlite3_errmsg(connection) : sqlite3_errstr(code));
}

void execute(sqlite3* connection, const char* sql) {
    const int code = sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) fail(connection, code);
}

Statement prepare(sqlite3* connection, std::string_view sql) {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    Statement statement(raw);
    if (code != SQLITE_OK) fail(connection, code);
    return statement;
}

// For statements that return no rows; a row counts as a failure. The reset makes the statement
// ready for another run, and clearing the bindings drops the pointers bindText() left in it. A
// failure skips both.
void stepToEnd(sqlite3* connection, sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    if (code != SQLITE_DONE) fail(connection, code);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

// SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the text must live unchanged
// until the statement has run. In write() the changes map holds both key and value that long.
void bindText(sqlite3* connection, sqlite3_stmt* statement, int index, std::string_view text) {
    const int code = sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (code != SQLITE_OK) fail(connection, code);
}

void bindValue(sqlite3* connection, sqlite3_stmt* statement, int index, const PreferenceValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        const int code = sqlite3_bind_int(statement, index, *number);
        if (code != SQLITE_OK) fail(connection, code);
    } else {
        bindText(connection, statement, index, std::get<std::string>(value));
    }
}

Connection connect(const std::string& target) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(target.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands back a connection even when opening fails, and that one must be closed
    // too. Owning it before the test lets fail() read its message and unwinding close it.
    Connection connection(raw);
    if (code != SQLITE_OK) fail(raw, code);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    return connection;
}

// quick_check answers with the single row "ok" or with rows describing problems, the first of
// which becomes the message. SQLITE_CORRUPT does not count as locked, so openFile() goes on to
// move an existing file aside.
void checkIntegrity(sqlite3* connection) {
    Statement check = prepare(connection, "PRAGMA quick_check");
    const int code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) fail(connection, code);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (!verdict || std::string_view(verdict) != "ok") {
        throw SqliteError(SQLITE_CORRUPT, verdict ? verdict : "integrity check failed");
    }
}

std::optional<PreferenceValue> storedValue(sqlite3_stmt* row) {
    switch (sqlite3_column_type(row, 1)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 number = sqlite3_column_int64(row, 1);
            // 2147483647 still fits; 2147483648 gives none instead of wrapping to -2147483648.
            if (number < std::numeric_limits<std::int32_t>::min() ||
                number > std::numeric_limits<std::int32_t>::max()) {
                return std::nullopt;
            }
            return PreferenceValue(static_cast<std::int32_t>(number));
        }
        case SQLITE_TEXT: {
            // The text is fetched before its length, as fetching can convert the value and change
            // the byte count. The explicit length keeps zero bytes inside the text.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
            return PreferenceValue(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 1))));
        }
        default:
            return std::nullopt;
    }
}

// Entries of another kind are skipped (and logged) but stay in the file until their key is written again.
PreferenceMap readValues(sqlite3* connection) {
    PreferenceMap values;
    Statement select = prepare(connection, "SELECT key, value FROM preferences");
    int code = SQLITE_OK;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
        if (std::optional<PreferenceValue> value = storedValue(select.get())) {
            values.insert_or_assign(std::move(key), std::move(*value));
        } else {
            Log::warning(
                fmt::format("[Preferences] Skipped the stored entry \"{}\": not a 32-bit integer or text", key));
        }
    }
    // The loop also ends on an error; without this test a half-read table would pass for the
    // complete one.
    if (code != SQLITE_DONE) fail(connection, code);
    return values;
}

PreferenceMap prepareSchema(sqlite3* connection) {
    // Comes before the statements that can write, so a damaged file is refused before its journal
    // mode or table is touched.
    checkIntegrity(connection);
    // A commit in WAL mode is one append to the log: with synchronous NORMAL it survives a killed process
    // (not a power cut) and costs no fsync. A database in memory keeps its own journal.
    execute(connection, "PRAGMA journal_mode = WAL");
    execute(connection, "PRAGMA synchronous = NORMAL");
    // The value column has no declared type, so SQLite converts nothing on storing: the text "12"
    // stays a text and does not come back as the number 12.
    execute(connection,
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
    return readValues(connection);
}

std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path named = file;
    named += std::string(suffix);
    return named;
}

std::filesystem::path asideName(const std::filesystem::path& file) {
    std::filesystem::path aside = withSuffix(file, ".damaged");
    std::error_code error;
    for (int number = 2; std::filesystem::exists(aside, error); ++number) {
        aside = withSuffix(file, fmt::format(".damaged-{}", number));
    }
    return aside;
}

PreferencesDatabase::Opened memoryOnly(const std::filesystem::path& file, std::string_view reason) {
    Log::error(
        fmt::format("[Preferences] Can't use {} ({}); preferences are kept in memory only", file.string(), reason));
    return PreferencesDatabase::openInMemory();
}

}  // namespace

void PreferencesDatabase::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PreferencesDatabase::PreferencesDatabase(sqlite3* connection) : connection_(connection) {}

// The statements go first: sqlite3_close() refuses a connection that still has unfinalized ones,
// and the members would be destroyed only after this body.
PreferencesDatabase::~PreferencesDatabase() {
    begin_.reset();
    commit_.reset();
    store_.reset();
    remove_.reset();
    sqlite3_close(connection_);
}

PreferencesDatabase::Opened PreferencesDatabase::connectAndRead(const std::string& target) {
    Connection connection = connect(target);
    PreferenceMap values = prepareSchema(connection.get());
    return Opened{std::unique_ptr<PreferencesDatabase>(new PreferencesDatabase(connection.release())),
                  std::move(values)};
}

PreferencesDatabase::Opened PreferencesDatabase::openInMemory() {
    return connectAndRead(":memory:");
}

PreferencesDatabase::Opened PreferencesDatabase::openFile(const std::filesystem::path& file) {
    std::error_code folderError;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), folderError);
    // Read before connecting, because connecting can create the file. When a file that was not
    // there fails to open, there is no old data to move aside.
    const bool existed = std::filesystem::exists(file, folderError);
    try {
        return connectAndRead(file.string());
    } catch (const SqliteError& damage) {
        if (!existed || damage.isLocked()) return memoryOnly(file, damage.what());
        // Unwinding has already closed the failed connection, so it no longer holds the file when
        // the rename comes.
        const std::filesystem::path aside = asideName(file);
        std::error_code moveFailure;
        std::filesystem::rename(file, aside, moveFailure);
        if (moveFailure) {
            return memoryOnly(file,
                              fmt::format("{}; moving it aside failed: {}", damage.what(), moveFailure.message()));
        }
        Log::error(fmt::format("[Preferences] {} is damaged ({}); it is kept as {} and the preferences start empty",
                               file.string(), damage.what(), aside.string()));
    }
    try {
        return connectAndRead(file.string());
    } catch (const SqliteError& failure) {
        return memoryOnly(file, failure.what());
    }
}

bool PreferencesDatabase::write(const PreferenceChanges& changes) {
    if (changes.empty()) return true;
    try {
        if (!store_) {
            begin_ = prepare(connection_, "BEGIN IMMEDIATE");
            commit_ = prepare(connection_, "COMMIT");
            store_ = prepare(connection_, "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)");
            remove_ = prepare(connection_, "DELETE FROM preferences WHERE key = ?1");
        }
        // IMMEDIATE takes the write lock here, waiting up to kBusyTimeoutMs, so a busy file fails
        // before any change is sent. It stands outside the inner try, as there is no transaction
        // to roll back yet.
        stepToEnd(connection_, begin_.get());
        try {
            for (const auto& [key, value] : changes) {
                sqlite3_stmt* statement = value ? store_.get() : remove_.get();
                bindText(connection_, statement, 1, key);
                if (value) bindValue(connection_, statement, 2, *value);
                stepToEnd(connection_, statement);
            }
            stepToEnd(connection_, commit_.get());
        } catch (const SqliteError&) {
            // A failed statement skipped its reset, and SQLite refuses new bindings on one that is
            // still mid-run. The result of ROLLBACK is ignored, since some errors have already
            // ended the transaction.
            sqlite3_reset(commit_.get());
            sqlite3_reset(store_.get());
            sqlite3_reset(remove_.get());
            sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    } catch (const SqliteError& failure) {
        Log::error(fmt::format("[Preferences] Writing {} changes failed: {}", changes.size(), failure.what()));
        return false;
    }
    return true;
}

}  // namespace bw::engine

/*
 * Stores channels and notifications in SQLite and records what happens to them in the device
 * journal. A notification enters as scheduled through send(), becomes shown in fireDue(), and can
 * then be picked by openFrom() as the one that launched the run; cancel() deletes it in either
 * state. SQL with parameters goes through Query, whose failures are thrown as std::runtime_error.
 * The database is changed first and the journal line written after, so a failed statement leaves
 * no line for its request.
 */
#include "platform/devices/notifications/notification_store.h"

#include <sqlite3.h>

#include <stdexcept>

#include "platform/engine/log.h"

namespace bw::devices {

namespace {

// Lets a unique_ptr finalize the statement on every way out, exceptions included. This matters for
// closing too: sqlite3_close refuses to close a connection that still has unfinalized statements.
struct StatementCloser {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;

// The exception copies SQLite's message, so it stays readable after the connection is closed
// during unwinding.
[[noreturn]] void fail(sqlite3* connection) {
    throw std::runtime_error(std::string("notification store: ") + sqlite3_errmsg(connection));
}

void check(sqlite3* connection, int code) {
    if (code != SQLITE_OK) fail(connection);
}

// The statement with its parameters bound in order: texts and whole numbers only, never spliced into the SQL.
class Query {
public:
    // The SQL may be a temporary, since SQLite does not need its text once the statement is
    // prepared. A failed prepare throws before there is a statement to own.
    Query(sqlite3* connection, std::string_view sql) : connection_(connection) {
        sqlite3_stmt* raw = nullptr;
        check(connection, sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &raw, nullptr));
        statement_.reset(raw);
    }
    Query& bind(std::string_view text) {
        // SQLite numbers parameters from 1, hence the increment before use, while the columns read
        // by text() and number() count from 0. SQLITE_TRANSIENT makes SQLite copy the text, so the
        // caller's string may go away before step().
        check(connection_,
              sqlite3_bind_text64(statement_.get(), ++bound_, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
        return *this;
    }
    Query& bind(std::int64_t number) {
        check(connection_, sqlite3_bind_int64(statement_.get(), ++bound_, number));
        return *this;
    }
    // True while a row is there to read.
    bool step() {
        // An INSERT, UPDATE or DELETE does its whole work in one step and returns false here;
        // without this call the statement would be prepared but not run.
        const int code = sqlite3_step(statement_.get());
        if (code == SQLITE_ROW) return true;
        if (code != SQLITE_DONE) fail(connection_);
        return false;
    }
    std::string text(int column) const {
        // The text is fetched before its byte count, as SQLite advises, so the count belongs to
        // the UTF-8 form. It is copied because the pointer does not survive the next step. SQL
        // NULL reads as an empty text.
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
        return value ? std::string(value, static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column)))
                     : std::string();
    }
    std::int64_t number(int column) const { return sqlite3_column_int64(statement_.get(), column); }

private:
    sqlite3* connection_;
    Statement statement_;
    int bound_ = 0;
};

// The column order is a contract: readRow() reads by position and fills Row in its field order,
// and openFrom() takes the state from column 7. Change them together.
constexpr std::string_view kSelectRows =
    "SELECT id, channel, title, text, group_name, intent_data, fire_time, state FROM notifications";

NotificationStore::Row readRow(const Query& query) {
    return {query.number(0), query.text(1), query.text(2),   query.text(3),
            query.text(4),   query.text(5), query.number(6), query.text(7)};
}

json::NodePtr number(std::int64_t value) {
    return json::Node::makeNumber(json::Number::fromInt(value));
}

}  // namespace

struct NotificationStore::Connection {
    struct Closer {
        void operator()(sqlite3* connection) const { sqlite3_close(connection); }
    };
    std::unique_ptr<sqlite3, Closer> handle;

    static std::unique_ptr<Connection> open(const std::string& target) {
        sqlite3* raw = nullptr;
        const int code = sqlite3_open_v2(target.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        auto connection = std::make_unique<Connection>();
        // SQLite usually hands back a connection even when opening fails. Owning it before the
        // check lets fail() read its message and still gets it closed.
        connection->handle.reset(raw);
        if (code != SQLITE_OK) fail(raw);
        return connection;
    }
};

NotificationStore::NotificationStore(DeviceJournal& journal) : journal_(journal) {
    connection_ = Connection::open(":memory:");
    createTables(connection_->handle.get());
}

// Defined here rather than in the header because destroying the unique_ptr needs the complete
// Connection type.
NotificationStore::~NotificationStore() = default;

bool NotificationStore::open(const std::filesystem::path& file) {
    try {
        std::unique_ptr<Connection> opened = Connection::open(file.string());
        createTables(opened->handle.get());
        // The new connection takes over only after its tables have proved usable, so a failure
        // above leaves the old one in service. Rows and channels of the old database are not
        // carried over.
        connection_ = std::move(opened);
        return true;
    } catch (const std::exception& failure) {
        engine::Log::error("[Notifications] Cannot use " + file.string() + ": " + failure.what());
        return false;
    }
}

void NotificationStore::createTables(sqlite3* connection) const {
    // Opening does not yet read the file, so one that is not a database is first noticed by these
    // statements. The closing SELECT also makes an existing notifications table answer for its id
    // column. sqlite3_exec stops at the first error.
    check(connection, sqlite3_exec(connection,
                                   "CREATE TABLE IF NOT EXISTS channels (id TEXT PRIMARY KEY NOT NULL, name TEXT NOT "
                                   "NULL, description TEXT NOT NULL, importance INTEGER NOT NULL);"
                                   "CREATE TABLE IF NOT EXISTS notifications (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                   "channel TEXT NOT NULL, title TEXT NOT NULL, text TEXT NOT NULL, group_name TEXT "
                                   "NOT NULL, intent_data TEXT NOT NULL, fire_time INTEGER NOT NULL, state TEXT NOT "
                                   "NULL);"
                                   "SELECT id FROM notifications LIMIT 1;",
                                   nullptr, nullptr, nullptr));
}

json::NodePtr NotificationStore::journalLine(std::string_view request) {
    json::NodePtr line = json::Node::makeObject();
    line->asObject()->set("notifications", json::Node::makeString(request));
    return line;
}

void NotificationStore::registerChannel(const NotificationChannel& channel) {
    // The values follow the column order of the CREATE TABLE statement. The id is the primary key,
    // so registering "news" twice leaves one row with the later settings.
    Query(connection_->handle.get(), "INSERT OR REPLACE INTO channels VALUES (?, ?, ?, ?)")
        .bind(channel.id)
        .bind(channel.name)
        .bind(channel.description)
        .bind(std::int64_t{channel.importance})
        .step();
    json::NodePtr line = journalLine("channel");
    line->asObject()->set("id", json::Node::makeString(channel.id));
    line->asObject()->set("importance", number(channel.importance));
    journal_.write(line);
}

std::int64_t NotificationStore::send(const NotificationRequest& request) {
    // The tables declare no foreign key, so this lookup is what keeps a notification from naming
    // an unknown channel.
    if (!channel(request.channel))
        throw std::runtime_error("notification store: no channel \"" + request.channel + "\"");
    sqlite3* connection = connection_->handle.get();
    Query(connection,
          "INSERT INTO notifications (channel, title, text, group_name, intent_data, fire_time, state) "
          "VALUES (?, ?, ?, ?, ?, ?, ?)")
        .bind(request.channel)
        .bind(request.title)
        .bind(request.text)
        .bind(request.group)
        .bind(request.intentData)
        .bind(request.fireTime)
        .bind(kScheduled)
        .step();
    // Must be read before anything else is inserted through this connection, as the next insert
    // would change it.
    const std::int64_t id = sqlite3_last_insert_rowid(connection);
    json::NodePtr line = journalLine("send");
    line->asObject()->set("id", number(id));
    line->asObject()->set("group", json::Node::makeString(request.group));
    line->asObject()->set("fireTime", number(request.fireTime));
    journal_.write(line);
    return id;
}

void NotificationStore::cancel(const std::string& group, const std::vector<std::int64_t>& ids) {
    json::NodePtr cancelled = json::Node::makeArray();
    for (const std::int64_t id : ids) {
        // Deleting an id that has no row still ends normally, so the journal lists the ids asked
        // for, not the ones found. The group plays no part in the match. Each DELETE commits on
        // its own: if a later one throws, the earlier ones stay deleted.
        Query(connection_->handle.get(), "DELETE FROM notifications WHERE id = ?").bind(id).step();
        cancelled->asArray()->push_back(number(id));
    }
    json::NodePtr line = journalLine("cancel");
    line->asObject()->set("group", json::Node::makeString(group));
    line->asObject()->set("ids", cancelled);
    journal_.write(line);
}

std::size_t NotificationStore::fireDue(std::int64_t now) {
    // The due rows are gathered before any is updated, so the SELECT is not still walking the
    // table while its rows change state. With now = 1000, fire times 900 and 1000 are shown in
    // that order and 1001 stays scheduled; a second call with the same time finds none.
    std::vector<Row> due;
    Query select(connection_->handle.get(),
                 std::string(kSelectRows) + " WHERE state = ? AND fire_time <= ? ORDER BY fire_time, id");
    select.bind(kScheduled).bind(now);
    while (select.step()) due.push_back(readRow(select));
    for (const Row& row : due) {
        Query(connection_->handle.get(), "UPDATE notifications SET state = ? WHERE id = ?")
            .bind(kShown)
            .bind(row.id)
            .step();
        json::NodePtr line = journalLine("shown");
        line->asObject()->set("id", number(row.id));
        line->asObject()->set("group", json::Node::makeString(row.group));
        line->asObject()->set("fireTime", number(row.fireTime));
        journal_.write(line);
    }
    return due.size();
}

bool NotificationStore::openFrom(std::int64_t id) {
    Query select(connection_->handle.get(), std::string(kSelectRows) + " WHERE id = ?");
    select.bind(id);
    // The state is read only when step() found a row. A notification that is still scheduled is
    // refused like an unknown id, and launch_ keeps its former value.
    if (!select.step() || select.text(7) != kShown) {
        engine::Log::warning("[Notifications] No shown notification " + std::to_string(id) + " to open the game from");
        return false;
    }
    const Row row = readRow(select);
    // The row itself stays in the table as shown, so the same id can be opened again.
    launch_ = ShownNotification{row.id, row.title, row.text, row.intentData};
    json::NodePtr line = journalLine("opened");
    line->asObject()->set("id", number(id));
    journal_.write(line);
    return true;
}

std::optional<NotificationChannel> NotificationStore::channel(std::string_view id) const {
    Query select(connection_->handle.get(), "SELECT id, name, description, importance FROM channels WHERE id = ?");
    select.bind(id);
    if (!select.step()) return std::nullopt;
    return NotificationChannel{select.text(0), select.text(1), select.text(2),
                               static_cast<std::int32_t>(select.number(3))};
}

std::vector<NotificationStore::Row> NotificationStore::rows() const {
    std::vector<Row> rows;
    Query select(connection_->handle.get(), std::string(kSelectRows) + " ORDER BY id");
    while (select.step()) rows.push_back(readRow(select));
    return rows;
}

}  // namespace bw::devices

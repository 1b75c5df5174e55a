/*
 * Checks a key-value store that keeps integers and texts in memory and writes them to an SQLite
 * file on flush. Changes collect as pending until flush(), the destruction of the store or its
 * replacement as the current one writes them out. Tests open the same file several times, which
 * stands for a restart or a second reader. A raw SQLite connection plays the part of other
 * programs that inspect, alter or lock the file. Damaged files, foreign contents and locks must
 * neither lose stored data nor stop the store from working.
 */
#include "platform/engine/preferences.h"
#include "support/engine_fixture.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

namespace bw::engine {
namespace {

class PreferencesTest : public test::EngineFixture {
protected:
    std::filesystem::path file() const { return folder / "preferences.db"; }
    // Each call makes an independent store on the same file. One used as a temporary is destroyed,
    // and so flushed, at the end of its statement.
    std::unique_ptr<Preferences> open() const { return Preferences::openFile(file()); }

    test::ScratchFolder folder;
};

// A second connection to the database file, for what the preferences cannot do themselves.
class RawDatabase {
public:
    explicit RawDatabase(const std::filesystem::path& file) { sqlite3_open(file.string().c_str(), &connection_); }
    ~RawDatabase() { sqlite3_close(connection_); }
    // A copy would close the same connection a second time.
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    // Returns SQLite's result code so that a test can assert that it really got a lock.
    int execute(const std::string& sql) { return sqlite3_exec(connection_, sql.c_str(), nullptr, nullptr, nullptr); }
    std::string pragma(const std::string& name) {
        std::string value;
        // The name is joined into the statement as it stands, so it has to be text written in the
        // test.
        const std::string sql = "PRAGMA " + name;
        sqlite3_exec(
            connection_, sql.c_str(),
            [](void* answer, int, char** columns, char**) {
                *static_cast<std::string*>(answer) = columns[0] ? columns[0] : "";
                // Zero tells SQLite to go on. Any other value would abort the query.
                return 0;
            },
            &value, nullptr);
        return value;
    }
    int countRows(const std::string& condition) {
        int rows = 0;
        const std::string sql = "SELECT key FROM preferences WHERE " + condition;
        sqlite3_exec(
            connection_, sql.c_str(),
            [](void* counted, int, char**, char**) {
                // The callback runs once for each matching row, so counting the calls counts the
                // rows.
                ++*static_cast<int*>(counted);
                return 0;
            },
            &rows, nullptr);
        return rows;
    }

private:
    sqlite3* connection_ = nullptr;
};

TEST_F(PreferencesTest, IntegersAndTextsByKey) {
    auto preferences = Preferences::openInMemory();
    preferences->setInt("count", -7);
    preferences->setString("name", "Wren");

    EXPECT_TRUE(preferences->hasKey("count"));
    EXPECT_EQ(preferences->getInt("count"), -7);
    EXPECT_EQ(preferences->getString("name"), "Wren");
    EXPECT_FALSE(preferences->hasKey("absent"));
    EXPECT_EQ(preferences->getInt("absent", 5), 5);
    EXPECT_EQ(preferences->getString("absent", "none"), "none");
}

TEST_F(PreferencesTest, AKeyHoldingTheOtherKindReadsAsTheDefault) {
    auto preferences = Preferences::openInMemory();
    preferences->setString("text", "12");
    preferences->setInt("number", 12);

    // Kinds are not converted: the text "12" does not read as the number 12 but gives the caller's
    // default.
    EXPECT_EQ(preferences->getInt("text", 3), 3);
    EXPECT_EQ(preferences->getString("number", "d"), "d");
    // Writing the other kind replaces the entry, so the key does not hold a text and a number side
    // by side.
    preferences->setInt("text", 4);
    EXPECT_EQ(preferences->getInt("text"), 4);
    EXPECT_EQ(preferences->getString("text", "gone"), "gone");
}

TEST_F(PreferencesTest, DeletedKeysAreAbsent) {
    auto preferences = Preferences::openInMemory();
    preferences->setInt("flag", 1);
    preferences->deleteKey("flag");
    EXPECT_FALSE(preferences->hasKey("flag"));
    EXPECT_EQ(preferences->getInt("flag", 9), 9);
}

TEST_F(PreferencesTest, FlushWritesEveryChangeAndLeavesNonePending) {
    auto preferences = Preferences::openInMemory();
    preferences->setInt("a", 1);
    preferences->setString("b", "two");
    // Deleting a key that was not there still counts as a change, which makes three pending.
    preferences->deleteKey("c");
    EXPECT_EQ(preferences->pendingChangeCount(), 3u);
    preferences->flush();
    EXPECT_EQ(preferences->pendingChangeCount(), 0u);
    EXPECT_EQ(preferences->getString("b"), "two");
}

TEST_F(PreferencesTest, ValuesSurviveARestartAfterFlush) {
    {
        auto preferences = open();
        preferences->setInt("level", 12);
        // Quotes and SQL words in a value must come back unchanged, which shows that values are
        // stored as data and not run as part of a statement.
        preferences->setString("name", "Quill \"fen\"; DROP TABLE preferences; --");
        preferences->setString("empty", "");
        preferences->setInt("removed", 3);
        preferences->flush();
        // The key is already in the file at this point, so the second flush has to remove a stored
        // row and not just forget a pending change.
        preferences->deleteKey("removed");
        preferences->flush();
    }
    auto restarted = open();
    EXPECT_EQ(restarted->getInt("level"), 12);
    EXPECT_EQ(restarted->getString("name"), "Quill \"fen\"; DROP TABLE preferences; --");
    // An empty text is a value, so its key exists after the restart.
    EXPECT_TRUE(restarted->hasKey("empty"));
    EXPECT_FALSE(restarted->hasKey("removed"));
    EXPECT_FALSE(logContains("[Preferences]"));
}

TEST_F(PreferencesTest, WritesReachTheFileOnlyAtFlush) {
    auto preferences = open();
    preferences->setInt("early", 1);
    // A second store reads the file while the first still holds its change, so it sees only what
    // has been flushed.
    EXPECT_FALSE(open()->hasKey("early"));

    preferences->flush();
    preferences->setInt("late", 2);
    auto reader = open();
    EXPECT_EQ(reader->getInt("early"), 1);
    EXPECT_FALSE(reader->hasKey("late"));
}

TEST_F(PreferencesTest, ClosingTheStoreFlushesIt) {
    open()->setInt("kept", 8);
    EXPECT_EQ(open()->getInt("kept"), 8);
}

TEST_F(PreferencesTest, ReplacingTheCurrentStoreFlushesThePreviousOne) {
    Preferences::setCurrent(open());
    Preferences::current().setString("language", "ru");
    // With no store given, current() still works but knows none of the earlier keys. The replaced
    // store has been flushed on the way out.
    Preferences::setCurrent(nullptr);
    EXPECT_FALSE(Preferences::current().hasKey("language"));

    Preferences::setCurrent(open());
    EXPECT_EQ(Preferences::current().getString("language"), "ru");
    // Releases the file so that the current store does not outlive the scratch folder it was
    // opened in.
    Preferences::setCurrent(nullptr);
}

TEST_F(PreferencesTest, TheFileIsWrittenThroughAWriteAheadLog) {
    auto preferences = open();
    preferences->setInt("count", 3);
    preferences->flush();
    RawDatabase raw(file());
    EXPECT_EQ(raw.pragma("journal_mode"), "wal");
    EXPECT_EQ(raw.countRows("key = 'count'"), 1) << "a flushed change is readable by another connection";
    // Checked while the store is still open, because SQLite normally deletes this file when the
    // last connection closes.
    EXPECT_TRUE(std::filesystem::exists(folder / "preferences.db-wal"));
}

TEST_F(PreferencesTest, KeysWithAPrefixInKeyOrder) {
    auto preferences = Preferences::openInMemory();
    // The key "queue" lacks the dot and "queuf" only shares its first four letters, so both must
    // stay out. The order is by characters, which puts "queue.10" before "queue.2".
    for (const char* key : {"queue.2", "queue", "queue.10", "queuf", "other", "queue.1"}) preferences->setInt(key, 1);
    EXPECT_EQ(preferences->keysWithPrefix("queue."), (std::vector<std::string>{"queue.1", "queue.10", "queue.2"}));
    EXPECT_TRUE(preferences->keysWithPrefix("none").empty());
    // The deletion has not been flushed, so the listing has to take pending changes into account.
    preferences->deleteKey("queue.10");
    EXPECT_EQ(preferences->keysWithPrefix("queue."), (std::vector<std::string>{"queue.1", "queue.2"}));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    folder.write("preferences.db", "this is not a database, it only has its name");

    auto preferences = open();
    EXPECT_FALSE(preferences->hasKey("anything"));
    EXPECT_TRUE(logContains("is damaged", LogLevel::Error));
    // The damaged file is renamed with its content intact, so its data can still be looked at.
    EXPECT_EQ(test::ScratchFolder::read(folder / "preferences.db.damaged"),
              "this is not a database, it only has its name");

    // After setting the old file aside the store is backed by a new one and not just by memory.
    preferences->setInt("fresh", 1);
    preferences->flush();
    EXPECT_EQ(open()->getInt("fresh"), 1);
}

TEST_F(PreferencesTest, ASecondDamagedFileGetsANewAsideName) {
    // The first aside name is taken, so the second file gets the suffix -2 and the earlier copy is
    // not overwritten.
    folder.write("preferences.db.damaged", "first");
    folder.write("preferences.db", "second");

    open();
    EXPECT_EQ(test::ScratchFolder::read(folder / "preferences.db.damaged"), "first");
    EXPECT_EQ(test::ScratchFolder::read(folder / "preferences.db.damaged-2"), "second");
}

TEST_F(PreferencesTest, AFileWithAForeignTableIsSetAside) {
    {
        RawDatabase raw(file());
        // A valid database whose table has the wrong columns is handled like a damaged one. The
        // block closes this connection before the store opens the file.
        raw.execute("CREATE TABLE preferences (name TEXT)");
    }
    auto preferences = open();
    EXPECT_TRUE(std::filesystem::exists(folder / "preferences.db.damaged"));
    preferences->setInt("x", 1);
    preferences->flush();
    EXPECT_EQ(open()->getInt("x"), 1);
}

TEST_F(PreferencesTest, EntriesOfAnotherKindAreSkippedAndKept) {
    {
        auto preferences = open();
        preferences->setInt("good", 1);
        preferences->flush();
    }
    {
        RawDatabase raw(file());
        // None of these fits an integer or text entry: a fraction, a blob, and 4294967296, which
        // is 2 to the power of 32 and too large for a 32-bit integer.
        raw.execute("INSERT INTO preferences VALUES ('real', 1.5), ('blob', x'00ff'), ('huge', 4294967296)");
    }
    {
        auto preferences = open();
        EXPECT_EQ(preferences->getInt("good"), 1);
        EXPECT_FALSE(preferences->hasKey("real"));
        EXPECT_FALSE(preferences->hasKey("huge"));
        EXPECT_TRUE(logContains("Skipped the stored entry \"blob\"", LogLevel::Warning));
        // Flushing a change must touch only its own row. The raw connection confirms below that
        // the skipped rows are still there.
        preferences->setInt("other", 2);
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "preferences.db.damaged"));
    RawDatabase raw(file());
    EXPECT_EQ(raw.countRows("key = 'real' AND value = 1.5"), 1);
    EXPECT_EQ(raw.countRows("key = 'huge'"), 1);
    EXPECT_EQ(raw.countRows("key = 'other' AND value = 2"), 1);
}

TEST_F(PreferencesTest, AnUnusableLocationKeepsThePreferencesInMemory) {
    // A plain file where the folder is needed means the database cannot be created.
    folder.write("occupied", "a file where the folder should be");
    auto preferences = Preferences::openFile(folder / "occupied" / "preferences.db");
    EXPECT_TRUE(logContains("kept in memory only", LogLevel::Error));
    preferences->setInt("x", 4);
    // With no file behind the store a flush must still keep the value readable, and it must leave
    // the occupying file alone.
    preferences->flush();
    EXPECT_EQ(preferences->getInt("x"), 4);
    EXPECT_EQ(test::ScratchFolder::read(folder / "occupied"), "a file where the folder should be");
}

// Another process holding the file: SQLite waits two seconds, then answers busy.
TEST_F(PreferencesTest, AFailedFlushKeepsItsChangesForTheNextOne) {
    auto preferences = open();
    preferences->setInt("x", 1);
    {
        RawDatabase other(file());
        ASSERT_EQ(other.execute("BEGIN EXCLUSIVE"), SQLITE_OK);
        // The flush does not throw when the file is busy. It logs the failure and the change stays
        // pending, so the count remains 1.
        preferences->flush();
        EXPECT_TRUE(logContains("Writing 1 changes failed", LogLevel::Error));
        EXPECT_EQ(preferences->pendingChangeCount(), 1u);
        // Ends the lock so that the next flush can write the same change.
        other.execute("ROLLBACK");
    }
    preferences->flush();
    EXPECT_EQ(preferences->pendingChangeCount(), 0u);
    EXPECT_EQ(open()->getInt("x"), 1);
}

TEST_F(PreferencesTest, AnotherConnectionWritingDoesNotStopReading) {
    // Creates the file first, already in write-ahead mode, which lets others read during an
    // exclusive transaction.
    open()->setInt("x", 1);
    RawDatabase other(file());
    ASSERT_EQ(other.execute("BEGIN EXCLUSIVE"), SQLITE_OK);
    auto preferences = open();
    EXPECT_EQ(preferences->getInt("x"), 1);
    EXPECT_FALSE(logContains("kept in memory only", LogLevel::Error));
    other.execute("ROLLBACK");
}

TEST_F(PreferencesTest, AFileInUseIsNotSetAside) {
    open()->setInt("x", 1);
    {
        // In WAL mode only a connection in exclusive locking mode keeps others out.
        RawDatabase other(file());
        // Has to come before BEGIN, since the mode governs the locks that the following
        // transaction takes.
        ASSERT_EQ(other.execute("PRAGMA locking_mode = EXCLUSIVE"), SQLITE_OK);
        ASSERT_EQ(other.execute("BEGIN EXCLUSIVE"), SQLITE_OK);
        auto preferences = open();
        EXPECT_TRUE(logContains("kept in memory only", LogLevel::Error));
        // A busy file is not a damaged one. Renaming it would take the database away from the
        // program that is using it.
        EXPECT_FALSE(std::filesystem::exists(folder / "preferences.db.damaged"));
        // In exclusive locking mode the rollback ends the transaction, but the file stays locked
        // until the connection closes at the end of the block.
        other.execute("ROLLBACK");
    }
    EXPECT_EQ(open()->getInt("x"), 1);
}

}  // namespace
}  // namespace bw::engine

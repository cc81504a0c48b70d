// The power-cut file system of the kill test must itself put everything that SQLite syncs on the
// disk, or the test reports faults of its own as the terminal's.

#include "support/power_cut_vfs.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace vanu::test {
namespace {

class Connection {
public:
    Connection(const QString& path, const char* fileSystem)
    {
        m_result = sqlite3_open_v2(path.toUtf8().constData(), &m_handle,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, fileSystem);
    }
    ~Connection() { sqlite3_close(m_handle); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// SQLITE_OK, or the first failure with its message.
    std::string run(const char* sql)
    {
        if (m_result != SQLITE_OK)
            return sqlite3_errstr(m_result);
        char* message = nullptr;
        const int result = sqlite3_exec(m_handle, sql, nullptr, nullptr, &message);
        std::string outcome = result == SQLITE_OK ? "ok" : message ? message : "?";
        sqlite3_free(message);
        return outcome;
    }

    sqlite3* handle() const { return m_handle; }

private:
    sqlite3* m_handle = nullptr;
    int m_result = SQLITE_OK;
};

TEST(PowerCutFileSystem, ATransactionOfManyPagesReachesTheDiskWhole)
{
    installPowerCutFileSystem(false);
    const QTemporaryDir folder;
    const QString path = folder.filePath("store.sqlite");
    {
        // Consecutive pages merge into one unsynced run of more than 128 KiB, which once came back
        // from the sync as "database or disk is full".
        Connection store(path, powerCutFileSystem);
        ASSERT_EQ(store.run("PRAGMA journal_mode = WAL"), "ok");
        ASSERT_EQ(store.run("PRAGMA synchronous = FULL"), "ok");
        ASSERT_EQ(store.run("CREATE TABLE t (x BLOB)"), "ok");
        EXPECT_EQ(store.run("INSERT INTO t VALUES (zeroblob(400000))"), "ok");
    }
    Connection disk(path, nullptr);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(disk.handle(), "SELECT length(x) FROM t", -1, &statement, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), 400000);
    sqlite3_finalize(statement);
}

} // namespace
} // namespace vanu::test

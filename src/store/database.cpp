/*
 * Keeps one SQLite file in write-ahead mode, on a connection whose statements are cached by SQL
 * text. A Statement borrows a cache entry and resets it when destroyed, so two loans of the same
 * SQL must not overlap. The outermost transaction is a real one, inner ones are savepoints, and
 * actions queued meanwhile run after the outer commit. After a commit a hook tells the
 * Checkpointer how long the log is; its thread copies the log over a second connection and posts
 * the outcome of a flush to the owner's thread, which needs a running event loop to receive it.
 */
#include "store/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QScopeGuard>
#include <QStringEncoder>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace vanu {
namespace {

constexpr int busyTimeoutMs = 250;

const char* problemOf(int resultCode)
{
    // The low byte is the primary code: SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 & 0xff gives
    // 19, which is SQLITE_CONSTRAINT.
    switch (resultCode & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return "is damaged";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "is locked by another program";
    case SQLITE_FULL:
        return "cannot be written because the disk is full";
    case SQLITE_CONSTRAINT:
        return "refused a record";
    default:
        return "cannot be used";
    }
}

[[noreturn]] void fail(const QString& path, int resultCode, const char* detail)
{
    throw StoreError(QString("The database %1 %2 (%3)")
                         .arg(QDir::toNativeSeparators(path), problemOf(resultCode), detail));
}

template <typename Call>
auto translatingErrors(const QString& path, Call call)
{
    try {
        return call();
    } catch (const SQLite::Exception& error) {
        fail(path, error.getErrorCode(), error.what());
    }
}

// SQLite gives its journal files the permissions of the database.
void createForOwner(const QString& path)
{
    if (QFile::exists(path))
        return;
    constexpr QFile::Permissions readWrite = QFile::ReadOwner | QFile::WriteOwner;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFile::exists(folder) && QDir().mkpath(folder))
        QFile::setPermissions(folder, readWrite | QFile::ExeOwner);
    QFile file(path);
    // The connection is opened without SQLITE_OPEN_CREATE, so the file must exist by then; an
    // empty one counts as a new database.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, readWrite))
        fail(path, SQLITE_CANTOPEN, qUtf8Printable(file.errorString()));
}

QStringView textArgument(sqlite3_value* value)
{
    // Fetched before its size, as fetching may convert the text to UTF-16. The size is in bytes,
    // and NULL gives an empty view.
    const auto* characters = static_cast<const char16_t*>(sqlite3_value_text16(value));
    return {characters, sqlite3_value_bytes16(value) / 2};
}

void containsFolded(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const QStringView text = textArgument(arguments[0]);
    // A NULL text gives 0 rather than NULL, so a NOT around the call holds for it.
    sqlite3_result_int(context,
                       sqlite3_value_type(arguments[0]) != SQLITE_NULL
                           && text.contains(textArgument(arguments[1]), Qt::CaseInsensitive));
}

void equalsFolded(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const QStringView text = textArgument(arguments[0]);
    sqlite3_result_int(context,
                       sqlite3_value_type(arguments[0]) != SQLITE_NULL
                           && text.compare(textArgument(arguments[1]), Qt::CaseInsensitive) == 0);
}

const std::string& encodeInto(std::string& utf8, const QString& text)
{
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    utf8.resize(encoder.requiredSpace(text.size()));
    utf8.resize(encoder.appendToBuffer(utf8.data(), text) - utf8.data());
    return utf8;
}

} // namespace

struct Statement::Cached {
    Cached(const SQLite::Database& connection, const std::string& sql)
        : statement(connection, sql), boundTexts(statement.getBindParameterCount())
    {}

    // Declared first, because it tells how many texts to make. That vector never changes its size,
    // so the strings SQLite reads from stay put.
    SQLite::Statement statement;
    /// One for each parameter. SQLite reads them in place, so a bulk write allocates nothing.
    std::vector<std::string> boundTexts;
};

Statement::Statement(Cached& cached, const std::vector<SqlValue>& values, const QString& path)
    : m_statement(cached.statement), m_boundTexts(cached.boundTexts), m_path(path)
{
    // Parameters without a value here keep what the last loan bound, as a reset does not clear
    // bindings.
    for (int parameter = 0; const SqlValue& value : values)
        bind(++parameter, value);
}

Statement::~Statement()
{
    // Does not throw, as a destructor must not. It also ends a query left before its last row,
    // which would otherwise keep its read of the file open.
    m_statement.tryReset();
}

void Statement::bind(int parameter, const SqlValue& value)
{
    translatingErrors(m_path, [&] {
        if (const auto* number = std::get_if<qint64>(&value.value))
            m_statement.bind(parameter, static_cast<std::int64_t>(*number));
        else if (const auto* text = std::get_if<QString>(&value.value))
            m_statement.bindNoCopy(parameter, encodeInto(m_boundTexts.at(parameter - 1), *text));
        else if (const auto* real = std::get_if<double>(&value.value))
            m_statement.bind(parameter, *real);
        else
            m_statement.bind(parameter);
    });
}

bool Statement::step()
{
    // A step after the one that returned false fails with SQLITE_MISUSE until the statement is
    // reset.
    const int result = m_statement.tryExecuteStep();
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        fail(m_path, result, m_statement.getErrorMsg());
    return result == SQLITE_ROW;
}

int Statement::run()
{
    while (step()) {
    }
    m_statement.tryReset();
    return m_statement.getChanges();
}

bool Statement::isNull(int column) const
{
    return m_statement.isColumnNull(column);
}

qint64 Statement::integer(int column) const
{
    return m_statement.getColumn(column).getInt64();
}

double Statement::real(int column) const
{
    return m_statement.getColumn(column).getDouble();
}

QString Statement::text(int column) const
{
    const SQLite::Column value = m_statement.getColumn(column);
    // Comes before getBytes, since the conversion to UTF-8 can change the length. NULL reads as an
    // empty text; only isNull tells them apart.
    const char* utf8 = value.getText();
    return QString::fromUtf8(utf8, value.getBytes());
}

/// Copies the log into the file once the log holds `pagesPerCheckpoint` pages, as SQLite would
/// do within the commit that reaches that size, and whenever a flush is asked for: a copy that
/// takes the whole log puts every commit before it on the disk for good. It runs on a thread
/// that starts when first needed, with a connection of its own.
class Database::Checkpointer {
public:
    /// SQLite's own default.
    static constexpr int pagesPerCheckpoint = 1000;

    explicit Checkpointer(QString path) : m_path(std::move(path)) {}

    ~Checkpointer()
    {
        {
            // Under the lock, or the thread could miss the change between testing its condition
            // and going to sleep.
            const std::scoped_lock lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_one();
        if (m_thread.joinable())
            m_thread.join();
    }

    /// After a commit that left `pages` in the log.
    void committed(int pages)
    {
        // Flush numbers start at 1, so 0 asks for a copy whose outcome is reported to nobody.
        if (pages >= pagesPerCheckpoint)
            ask(0);
    }

    void flush(std::function<void(bool)> done)
    {
        m_flushes.emplace(++m_lastFlush, std::move(done));
        ask(m_lastFlush);
    }

private:
    void ask(quint64 flush)
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_requested = true;
            // A commit's 0 must not displace a waiting flush: max(3, 0) stays 3.
            m_flushAsked = std::max(m_flushAsked, flush);
        }
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
        m_wake.notify_one();
    }

    void run()
    {
        std::optional<SQLite::Database> connection;
        quint64 flushed = 0;
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [&] { return m_requested || m_stopping; });
            if (m_stopping)
                return;
            // Cleared before the copy, so that a request arriving during it brings another round.
            m_requested = false;
            const quint64 flush = m_flushAsked;
            lock.unlock();
            // Commits go on meanwhile: what they add after it began waits for the next.
            bool whole = false;
            try {
                if (!connection) {
                    connection.emplace(m_path.toStdString(),
                                       SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX,
                                       busyTimeoutMs);
                    // A connection finds the log only once it has read the file.
                    connection->exec("PRAGMA journal_mode = WAL");
                }
                int logged = 0;
                int copied = 0;
                // A passive checkpoint waits for no reader or writer, so it can stop early: 900 of
                // 1200 pages copied does not count as whole. An empty log does, as 0 equals 0.
                whole = sqlite3_wal_checkpoint_v2(connection->getHandle(), "main",
                                                  SQLITE_CHECKPOINT_PASSIVE, &logged, &copied)
                            == SQLITE_OK
                        && logged >= 0 && copied == logged;
            } catch (const std::exception&) {
                // The log stays as it is, and a later commit asks again.
                connection.reset();
            }
            // One copy answers every flush up to this number. A failed one is answered too, with
            // false, and not tried again for them.
            if (flush > flushed) {
                flushed = flush;
                QMetaObject::invokeMethod(
                    &m_owner, [this, flush, whole] { flushesEnded(flush, whole); },
                    Qt::QueuedConnection);
            }
            lock.lock();
        }
    }

    /// On the owner's thread.
    void flushesEnded(quint64 last, bool flushed)
    {
        const auto end = m_flushes.upper_bound(last);
        std::vector<std::function<void(bool)>> ended;
        for (auto flush = m_flushes.begin(); flush != end; ++flush)
            ended.push_back(std::move(flush->second));
        // Erased before the callbacks run: one of them may ask for a new flush, whose entry must
        // not be dropped.
        m_flushes.erase(m_flushes.begin(), end);
        for (const std::function<void(bool)>& done : ended)
            runReportingErrors([&] { done(flushed); });
    }

    QString m_path;
    /// What the thread hands back is run in its turn on the owner's thread, and dropped with it.
    QObject m_owner;
    /// The owner's, by number.
    std::map<quint64, std::function<void(bool)>> m_flushes;
    quint64 m_lastFlush = 0;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_requested = false;
    quint64 m_flushAsked = 0;
    bool m_stopping = false;
    std::thread m_thread;
};

Database::Database(const QString& path)
    : m_path(path), m_checkpointer(std::make_unique<Checkpointer>(path))
{
    createForOwner(path);
    translatingErrors(path, [&] {
        m_connection = std::make_unique<SQLite::Database>(
            path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX, busyTimeoutMs);
        m_connection->createFunction("contains_folded", 2, true, nullptr, containsFolded);
        m_connection->createFunction("equals_folded", 2, true, nullptr, equalsFolded);
    });
    // FULL makes SQLite sync the log at each commit; in write-ahead mode NORMAL leaves that to the
    // checkpoint.
    execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA temp_store = MEMORY");
    // In place of SQLite's own checkpoint, which would make the commit that fills the log wait
    // for the copy and for the disk twice.
    sqlite3_wal_hook(
        m_connection->getHandle(),
        [](void* checkpointer, sqlite3*, const char*, int pages) {
            static_cast<Checkpointer*>(checkpointer)->committed(pages);
            return SQLITE_OK;
        },
        m_checkpointer.get());
}

// Members go in reverse order: the cached statements are finalized first, then the copying thread
// is joined, and the connection closes last.
Database::~Database() = default;

void Database::execute(const std::string& sql)
{
    translatingErrors(m_path, [&] { m_connection->exec(sql); });
}

Statement Database::prepare(const std::string& sql, const std::vector<SqlValue>& values)
{
    // After a full disk SQLite drops the whole transaction. Should a caller swallow that error
    // and go on, its remaining writes must not be committed one by one.
    if (m_depth > 0 && !sqliteIsInTransaction())
        fail(m_path, SQLITE_ABORT, "the transaction was rolled back");
    // A bulk write repeats one long statement, which is quicker to compare than to hash.
    if (!m_lastPrepared || m_lastPrepared->statement.getQuery() != sql) {
        // The map holds the statement by pointer, so m_lastPrepared stays valid when the map
        // grows. A failed preparation leaves an empty entry, which the next call for that SQL
        // fills.
        std::unique_ptr<Statement::Cached>& cached = m_statements[sql];
        if (!cached) {
            translatingErrors(
                m_path, [&] { cached = std::make_unique<Statement::Cached>(*m_connection, sql); });
        }
        m_lastPrepared = cached.get();
    }
    return Statement(*m_lastPrepared, values, m_path);
}

qint64 Database::lastInsertedId() const
{
    return m_connection->getLastInsertRowid();
}

void Database::upgradeTo(int version, const std::function<void()>& work)
{
    const auto marked = [&] {
        Statement read = prepare("PRAGMA user_version");
        return read.step() ? read.integer(0) : 0;
    };
    // Calls must come in ascending order: once a file is marked 5, the work for 4 no longer runs.
    if (marked() >= version)
        return;
    transaction([&] {
        work();
        execute("PRAGMA user_version = " + std::to_string(version));
    });
}

void Database::transactionWithoutFlush(const std::function<void()>& work)
{
    // SQLite refuses to change this inside a transaction, so a nested call fails here, before any
    // work.
    execute("PRAGMA synchronous = NORMAL");
    const auto restore = qScopeGuard([&] { m_connection->tryExec("PRAGMA synchronous = FULL"); });
    runInTransaction(work);
}

void Database::flushInBackground(std::function<void(bool)> done)
{
    m_checkpointer->flush(std::move(done));
}

void Database::afterCommit(std::function<void()> action)
{
    if (m_depth > 0)
        m_afterCommit.push_back(std::move(action));
    else
        runReportingErrors(action);
}

std::vector<std::string> Database::preparedSql() const
{
    std::vector<std::string> texts;
    for (const auto& [sql, statement] : m_statements)
        texts.push_back(sql);
    return texts;
}

void Database::runInTransaction(const std::function<void()>& work)
{
    const bool outermost = m_depth == 0;
    const std::size_t earlierActions = m_afterCommit.size();
    // IMMEDIATE takes the write lock now, so a busy file fails before the work starts. Savepoints
    // can share a name, as SQLite picks the latest.
    prepare(outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT nested").run();
    ++m_depth;
    // Drops the actions queued at this level along with its writes: with 2 queued before and 1
    // since, 2 remain. It covers a failed COMMIT as well.
    auto undo = qScopeGuard([&] {
        rollBack();
        m_afterCommit.resize(earlierActions);
    });
    work();
    prepare(outermost ? "COMMIT" : "RELEASE nested").run();
    undo.dismiss();
    if (--m_depth > 0)
        return;
    // The list is emptied first, since an action may start a transaction that uses it.
    for (const std::function<void()>& action : std::exchange(m_afterCommit, {}))
        runReportingErrors(action);
}

void Database::rollBack() noexcept
{
    // Lowered first, so that 0 below means the outermost transaction is ending.
    --m_depth;
    ++m_rollbacks;
    // SQLite may have rolled back by itself, leaving nothing to undo. ROLLBACK TO keeps the
    // savepoint open, hence the RELEASE.
    if (sqliteIsInTransaction())
        m_connection->tryExec(m_depth == 0 ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested");
}

bool Database::sqliteIsInTransaction() const
{
    return sqlite3_get_autocommit(m_connection->getHandle()) == 0;
}

} // namespace vanu

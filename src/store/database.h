// One SQLite file, with cached statements and transactions that nest.
#pragma once

#include "base/error_report.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace vanu {

/// The store could not be opened, read or written. The message is fit to show.
class StoreError : public Error {
public:
    using Error::Error;
};

/// A value to bind.
struct SqlValue {
    SqlValue() = default;
    SqlValue(int number) : value(qint64(number)) {}
    SqlValue(qint64 number) : value(number) {}
    SqlValue(double number) : value(number) {}
    SqlValue(const QString& text) : value(text) {}
    SqlValue(const char* text) : value(QString(text)) {}
    template <typename T>
    SqlValue(const std::optional<T>& maybe) : SqlValue(maybe ? SqlValue(*maybe) : SqlValue())
    {}

    std::variant<std::monostate, qint64, double, QString> value;
};

/// A cached statement on loan, which is reset when the loan ends. Parameters count from 1 and
/// columns from 0.
class Statement {
public:
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    void bind(int parameter, const SqlValue& value);
    /// False after the last row.
    [[nodiscard]] bool step();
    /// Gives the number of rows changed, and leaves the statement ready to run again.
    int run();

    [[nodiscard]] bool isNull(int column) const;
    [[nodiscard]] qint64 integer(int column) const;
    [[nodiscard]] double real(int column) const;
    [[nodiscard]] QString text(int column) const;

private:
    friend class Database;
    struct Cached;
    Statement(Cached& cached, const std::vector<SqlValue>& values, const QString& path);

    SQLite::Statement& m_statement;
    std::vector<std::string>& m_boundTexts;
    const QString& m_path;
};

/// Every commit is on the disk when it returns. The log of commits is copied into the file on a
/// thread of its own, with a connection of its own, so that no commit waits for that. Every failure
/// is a StoreError. SQL may call `contains_folded(text, part)` and `equals_folded(text, other)`,
/// which ignore case in any script.
class Database {
public:
    /// Creates the file and its folder, both for their owner only, when they are missing.
    explicit Database(const QString& path);
    ~Database();

    /// For SQL that runs once, such as a schema.
    void execute(const std::string& sql);
    [[nodiscard]] Statement prepare(const std::string& sql,
                                    const std::vector<SqlValue>& values = {});
    [[nodiscard]] qint64 lastInsertedId() const;
    [[nodiscard]] quint64 rollbacks() const { return m_rollbacks; }
    [[nodiscard]] const QString& path() const { return m_path; }

    /// All or nothing: an exception undoes what `work` wrote. Inside another transaction it
    /// becomes part of that one. `work` must not be a coroutine.
    template <typename Work>
    std::invoke_result_t<Work&> transaction(Work&& work)
    {
        using Result = std::invoke_result_t<Work&>;
        if constexpr (std::is_void_v<Result>) {
            runInTransaction(std::ref(work));
        } else {
            std::optional<Result> result;
            runInTransaction([&] { result.emplace(work()); });
            return *std::move(result);
        }
    }

    /// For a change that a stored file needs once: runs `work` in one transaction with the mark
    /// that it ran, unless the file is already marked at `version` or later. A new file needs
    /// no change, but is marked all the same.
    void upgradeTo(int version, const std::function<void()>& work);

    /// An outermost transaction whose commit does not wait for the disk. It survives a crash of
    /// the program, but a power cut may undo it.
    void transactionWithoutFlush(const std::function<void()>& work);

    /// Puts every commit so far on the disk for good, on the thread that copies the log, so that
    /// commits made without waiting for the disk need not wait for it either. `done` runs on this
    /// thread afterwards, with false when that failed; never once this store is closed.
    void flushInBackground(std::function<void(bool)> done);

    /// Runs after the outermost commit, never after a rollback, and at once outside a transaction.
    /// As the data is stored by then, an exception from it only goes to the crash reporter.
    void afterCommit(std::function<void()> action);

    /// The SQL of every statement prepared so far, for checking query plans.
    [[nodiscard]] std::vector<std::string> preparedSql() const;

private:
    void runInTransaction(const std::function<void()>& work);
    void rollBack() noexcept;
    [[nodiscard]] bool sqliteIsInTransaction() const;

    class Checkpointer;

    QString m_path;
    std::unique_ptr<SQLite::Database> m_connection;
    /// Ends before the connection closes, which copies what is left.
    std::unique_ptr<Checkpointer> m_checkpointer;
    std::unordered_map<std::string, std::unique_ptr<Statement::Cached>> m_statements;
    Statement::Cached* m_lastPrepared = nullptr;
    int m_depth = 0;
    quint64 m_rollbacks = 0;
    std::vector<std::function<void()>> m_afterCommit;
};

} // namespace vanu

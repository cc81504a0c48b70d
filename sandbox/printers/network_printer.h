// A receipt printer, or a cash drawer, that takes one ESC/POS job for each TCP connection.
#pragma once

#include "sandbox/port.h"
#include "sandbox/printers/print_job.h"

#include <QDir>
#include <QStringList>

#include <functional>

namespace vanu::sandbox {

/// Starts switched on. Each job is kept in the folder as NAME-0001.bin and NAME-0001.txt.
class NetworkPrinter {
public:
    using Console = std::function<void(const QString&)>;

    NetworkPrinter(QString name, Port& port, const QString& folder, Console console);

    void switchOff() { m_port.close(); }
    void switchOn() { m_port.open(); }
    [[nodiscard]] quint16 port() const { return m_port.number(); }

    /// Those of this run. A job counts once its connection has closed.
    [[nodiscard]] const std::vector<PrintJob>& jobs() const { return m_jobs; }
    /// The text of each job that put something on paper.
    [[nodiscard]] QStringList printouts() const;
    [[nodiscard]] int drawerKicks() const;

private:
    void accept();
    void print(const QByteArray& bytes);

    QString m_name;
    Port& m_port;
    QDir m_folder;
    Console m_console;
    qsizetype m_lastNumber;
    std::vector<PrintJob> m_jobs;
    QObject m_connections;
};

} // namespace vanu::sandbox

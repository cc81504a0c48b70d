/*
 * Collects the bytes of each TCP connection until it closes, decodes them as one print job, keeps
 * the job in memory and on disk, and shows its text on the console. `accept` waits for the close
 * and hands the bytes to `print`; the queries then read the decoded jobs.
 */
#include "sandbox/printers/network_printer.h"

#include <QFile>

namespace vanu::sandbox {
namespace {

// A failed write only warns, so the job still counts in memory.
void keep(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qWarning() << "Cannot write" << path;
}

// Draws a box 52 characters wide around the text, which must not be empty: `chopped(1)` drops its
// last line feed so that no blank row follows. Longer lines are not cut and stick out of the
// frame.
QString framed(const QString& title, const QString& text)
{
    QString paper = '+' + ("- " + title + ' ').leftJustified(50, '-') + "+\n";
    for (const QString& line : text.chopped(1).split('\n'))
        paper += "| " + line.leftJustified(48) + " |\n";
    return paper + '+' + QString(50, '-') + '+';
}

} // namespace

// Numbering goes on from the files of earlier runs: with three .bin files of this name, the next
// job is 0004. `m_lastNumber` needs `m_name` and `m_folder`, which are declared before it.
NetworkPrinter::NetworkPrinter(QString name, Port& port, const QString& folder, Console console)
    : m_name(std::move(name)),
      m_port(port),
      m_folder(folder),
      m_console(std::move(console)),
      m_lastNumber(m_folder.entryList({m_name + "-*.bin"}).size())
{
    QDir().mkpath(folder);
    // `m_connections` is the context of the handlers. As the last member it is destroyed first,
    // which cuts them off before the jobs go.
    QObject::connect(&m_port.server(), &QTcpServer::newConnection, &m_connections,
                     [this] { accept(); });
    switchOn();
}

QStringList NetworkPrinter::printouts() const
{
    QStringList texts;
    for (const PrintJob& job : m_jobs) {
        // A job with only a drawer kick has the text "[drawer opens]" but no runs, so it is left
        // out.
        if (!job.runs.empty())
            texts << job.text;
    }
    return texts;
}

int NetworkPrinter::drawerKicks() const
{
    int kicks = 0;
    for (const PrintJob& job : m_jobs)
        kicks += job.drawerKicks;
    return kicks;
}

void NetworkPrinter::accept()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket* connection = m_port.server().nextPendingConnection()) {
        // The bytes gather in the socket until it closes. A connection that sent nothing makes no
        // job and uses no number.
        QObject::connect(connection, &QTcpSocket::disconnected, &m_connections, [=, this] {
            if (connection->bytesAvailable() > 0)
                print(connection->readAll());
            // Deletion is put off because the socket is still emitting this signal.
            connection->deleteLater();
        });
    }
}

void NetworkPrinter::print(const QByteArray& bytes)
{
    // The reference points into the vector and holds only until the next job is added.
    const PrintJob& job = m_jobs.emplace_back(PrintJob::decode(bytes));
    const QString jobName = m_name + QString("-%1").arg(++m_lastNumber, 4, 10, QChar('0'));
    keep(m_folder.filePath(jobName + ".bin"), job.bytes);
    keep(m_folder.filePath(jobName + ".txt"), job.text.toUtf8());
    // A job that only resets the style has no text. The check also keeps empty text from `framed`.
    if (!job.text.isEmpty())
        m_console(framed(jobName, job.text));
}

} // namespace vanu::sandbox

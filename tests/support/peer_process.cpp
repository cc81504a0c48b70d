/*
 * Holds both ends of a line protocol over the child's standard input and output. The parent's
 * `run` writes a step's name and time, then gathers output until the closing line with that name;
 * the peer takes the step with `nextPeerStep` and closes it with `answerPeerStep`. A name must
 * hold no space, since the peer cuts it at the first one.
 */
#include "support/peer_process.h"

#include "base/error_report.h"
#include "support/event_loop.h"
#include "support/paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <iostream>

namespace vanu::test {
namespace {

constexpr char linePrefix[] = "peer> ";
constexpr char donePrefix[] = "peer-done ";

} // namespace

PeerProcess::PeerProcess(const QString& test, const QStringList& environment)
{
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // Splits at the first equals sign only: "A=b=c" sets A to "b=c".
    for (const QString& variable : environment)
        variables.insert(variable.section('=', 0, 0), variable.section('=', 1));
    m_process.setProcessEnvironment(variables);
    // Log lines arrive in the same stream as answers, hence the prefixes that tell them apart.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(buildPath("vanu-tests"),
                    {"--gtest_also_run_disabled_tests", "--gtest_filter=" + test});
}

PeerProcess::~PeerProcess()
{
    // The closed input makes `nextPeerStep` return nothing, which lets the peer end by itself
    // before it is killed.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000))
        m_process.kill();
    m_process.waitForFinished();
    // For a look at what the peer logged.
    if (qEnvironmentVariableIsSet("PEER_OUTPUT"))
        std::cerr << (m_output + m_process.readAll()).toStdString();
}

QStringList PeerProcess::run(const QString& step, qint64 epochMilliseconds)
{
    m_process.write((step + ' ' + QString::number(epochMilliseconds) + '\n').toUtf8());
    const QByteArray done = donePrefix + step.toUtf8() + '\n';
    qsizetype end = -1;
    const auto isOver = [&] {
        m_output += m_process.readAll();
        // Starts behind the earlier steps, so that the closing line of a step with the same name
        // does not match again.
        end = m_output.indexOf(done, m_read);
        return end >= 0 || m_process.state() == QProcess::NotRunning;
    };
    // Longer than the peer waits for anything, so that its own complaint comes first.
    bool answered = false;
    for (int wait = 0; wait < 3 && !answered; ++wait)
        answered = runUntil(isOver);
    if (!answered || end < 0)
        throw Error("The peer did not take the step " + step + ":\n"
                    + QString::fromUtf8(m_output + m_process.readAll()));
    QStringList lines;
    for (const QByteArray& line : m_output.mid(m_read, end - m_read).split('\n')) {
        if (line.startsWith(linePrefix))
            lines << QString::fromUtf8(line.mid(qstrlen(linePrefix)));
    }
    m_read = end + done.size();
    return lines;
}

std::optional<PeerStep> nextPeerStep()
{
    static QByteArray input;
    // A blocking read would stop the event loop that `runUntil` turns.
    static const bool isNonBlocking = fcntl(STDIN_FILENO, F_SETFL, O_NONBLOCK) == 0;
    if (!isNonBlocking)
        throw Error("The step input cannot be read");
    const auto hasLine = [] {
        char buffer[256];
        // A negative result means nothing to read for now; zero means that the input has ended,
        // which also ends the wait.
        for (ssize_t got = 0; (got = read(STDIN_FILENO, buffer, sizeof buffer)) != 0;) {
            if (got < 0)
                return input.contains('\n');
            input.append(buffer, got);
        }
        return true;
    };
    // The parent may take its time between steps, while this terminal goes on storing and
    // answering what its peers send.
    while (!runUntil(hasLine)) {
    }
    const qsizetype end = input.indexOf('\n');
    if (end < 0)
        return std::nullopt;
    const QString line = QString::fromUtf8(input.left(end));
    // Whatever follows the line stays in the static buffer for the next call.
    input.remove(0, end + 1);
    return PeerStep{line.section(' ', 0, 0), line.section(' ', 1).toLongLong()};
}

void answerPeerStep(const PeerStep& step, const QStringList& lines)
{
    for (const QString& line : lines)
        std::cout << linePrefix << line.toStdString() << '\n';
    // The flush matters: in a pipe the answer could stay in the buffer while the parent waits for
    // it.
    std::cout << donePrefix << step.name.toStdString() << std::endl;
}

} // namespace vanu::test

#include "child.h"

#include "base/error_report.h"
#include "samples.h"
#include "support/event_loop.h"
#include "support/paths.h"

#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

namespace vanu::bench {
namespace {

constexpr std::chrono::minutes longestSilence(5);

// A shell tells the time and then becomes the program. Forking this large process takes
// milliseconds, which would otherwise be added to both figures and flatter their ratio.
constexpr char launcher[] = R"(echo "${EPOCHREALTIME/[.,]/}000"; LD_PRELOAD=$0 exec "$@")";

} // namespace

Child::Child(const QString& program, const QStringList& arguments)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(program, arguments);
    if (!m_process.waitForStarted())
        throw Error(program + ": " + m_process.errorString());
}

Child::~Child()
{
    // The child stops when its requests end, and closes its store as a terminal does; killed, it
    // would leave its log of commits for the next rows' commits to fold in.
    constexpr int patienceMs = 20000;
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(patienceMs))
        m_process.kill();
    m_process.waitForFinished();
}

QString Child::nextLine()
{
    QEventLoop loop;
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(longestSilence);
    QObject::connect(&patience, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&m_process, &QProcess::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(&m_process, &QProcess::finished, &loop, &QEventLoop::quit);
    while (!m_process.canReadLine()) {
        if (m_process.state() != QProcess::Running || !patience.isActive())
            throw Error("No answer from " + m_process.program() + ' '
                        + m_process.arguments().join(' '));
        loop.exec();
    }
    return m_process.readLine().trimmed();
}

QString Child::ask(const QString& line)
{
    m_process.write(line.toUtf8() + '\n');
    return nextLine();
}

double Child::residentMegabytes() const
{
    static const QRegularExpression resident(R"(Rss: +(\d+) kB)");
    QFile totals(QString("/proc/%1/smaps_rollup").arg(m_process.processId()));
    if (!totals.open(QIODevice::ReadOnly))
        throw Error("Cannot read " + totals.fileName());
    return resident.match(totals.readAll()).captured(1).toDouble() / 1024;
}

ProbedWindow::ProbedWindow(const QString& program, const QStringList& arguments)
    : Child("bash", QStringList{"-c", launcher, test::buildPath("libvanu-probe.so"),
                                test::buildPath(program)}
                        + arguments),
      m_start(nextLine()),
      m_firstFrame(nextLine())
{}

double ProbedWindow::millisecondsToFirstFrame() const
{
    const qint64 drawn = m_firstFrame.section(' ', 0, 0).toLongLong();
    return inMilliseconds(std::chrono::nanoseconds(drawn - m_start.toLongLong()));
}

bool ProbedWindow::firstFrameShowed(const QString& text) const
{
    return m_firstFrame.contains(text);
}

double ProbedWindow::repaintMilliseconds()
{
    return inMilliseconds(std::chrono::nanoseconds(ask("repaint").toLongLong()));
}

void ProbedWindow::tap(const QString& name)
{
    if (!test::waitUntil([&] { return ask("tap " + name) == "1"; }))
        throw Error("Nothing to tap named \"" + name + '"');
}

} // namespace vanu::bench

// A terminal in a process of its own: the test program run again for one disabled test, which
// takes its steps from its input, one line each, and answers each with a line of its own.
#pragma once

#include <QProcess>
#include <QStringList>

namespace vanu::test {

class PeerProcess {
public:
    /// Starts `vanu-tests` with the filter, the environment given on top of this process's own.
    PeerProcess(const QString& test, const QStringList& environment);
    ~PeerProcess();
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    /// Sends the step with the time it is to start at, and turns this process's loop until the
    /// peer answers. Gives what it printed for the step; throws with all it printed when the step
    /// fails or the peer ends.
    QStringList run(const QString& step, qint64 epochMilliseconds);

private:
    QProcess m_process;
    QByteArray m_output;
    qsizetype m_read = 0;
};

/// For the peer: the next step and its time, once the parent sends it; nothing when the parent
/// has closed the input.
struct PeerStep {
    QString name;
    qint64 epochMilliseconds = 0;
};
[[nodiscard]] std::optional<PeerStep> nextPeerStep();
/// Ends the step, with lines for the parent to read.
void answerPeerStep(const PeerStep& step, const QStringList& lines = {});

} // namespace vanu::test

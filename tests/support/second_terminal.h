// The program itself as a second terminal, linked over the relay to the one in the test's process.
#pragma once

#include "base/json.h"
#include "store/pref.h"

#include <QProcess>

#include <vector>

namespace vanu::test {

/// The preferences that link a terminal to `peer` over the relay on `port`.
[[nodiscard]] std::vector<PrefChange> relayLinkTo(const QString& peer, quint16 port);

/// Writes the deployment with the relay bound to `own`.
void writeDeployment(const QString& file, Json deployment, const QString& own);

/// Before the terminal whose data is in `dataFolder` starts: its deployment, with the relay bound
/// to `own`, and the preferences that link it to `peer`.
void linkTerminal(const QString& dataFolder, const QString& deploymentFile, Json deployment,
                  const QString& own, const QString& peer, quint16 port);

class SecondTerminal {
public:
    SecondTerminal(QString dataFolder, QString deploymentFile, QString address, quint16 port)
        : dataFolder(std::move(dataFolder)),
          deploymentFile(std::move(deploymentFile)),
          address(std::move(address)),
          port(port)
    {}
    SecondTerminal(const SecondTerminal&) = delete;
    SecondTerminal& operator=(const SecondTerminal&) = delete;
    ~SecondTerminal() { stop(); }

    /// Ends once it listens on its relay port.
    void start();
    void stop();

    const QString dataFolder;
    const QString deploymentFile;
    const QString address;
    const quint16 port;

private:
    QProcess m_process;
};

} // namespace vanu::test

/*
 * Prepares a terminal's deployment and preferences on disk, then runs the built program on them as
 * a child process. Linking has to come before start.
 */
#include "support/second_terminal.h"

#include "platform/folders.h"
#include "sandbox/json_file.h"
#include "store/pref_keys.h"
#include "store/preference_controller.h"
#include "support/event_loop.h"
#include "support/paths.h"

#include <QTcpSocket>

#include <gtest/gtest.h>

namespace vanu::test {

std::vector<PrefChange> relayLinkTo(const QString& peer, quint16 port)
{
    return {{prefs::localSync, true},
            {prefs::subPosPort, QString::number(port)},
            {prefs::subIps, jsonText(Json::array({{{"ip", peer}}}))}};
}

void writeDeployment(const QString& file, Json deployment, const QString& own)
{
    // The deployment is a copy, so the caller's own keeps its address.
    deployment["relayBindAddress"] = own;
    sandbox::writeJsonFile(file, deployment);
}

void linkTerminal(const QString& dataFolder, const QString& deploymentFile, Json deployment,
                  const QString& own, const QString& peer, quint16 port)
{
    writeDeployment(deploymentFile, std::move(deployment), own);
    // setAll takes no folder, so the controller for this one is opened first and lives until the
    // changes are made.
    const PreferenceController preferences(Folders::under(dataFolder));
    Pref::setAll(relayLinkTo(peer, port));
}

void SecondTerminal::start()
{
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    m_process.start(buildPath("vanu"), {"-platform", "offscreen", "--data-dir", dataFolder,
                                        "--deployment", deploymentFile});
    // Each try uses a new socket. A failed ASSERT_TRUE leaves only this method; the caller goes
    // on.
    ASSERT_TRUE(waitUntil([this] {
        QTcpSocket probe;
        probe.connectToHost(address, port);
        return probe.waitForConnected();
    }));
}

void SecondTerminal::stop()
{
    m_process.kill();
    // Waits for the process to end, so that a new start does not meet the old one.
    m_process.waitForFinished();
}

} // namespace vanu::test

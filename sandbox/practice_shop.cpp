/*
 * Builds a practice shop whose peers are members, so all of them exist before the constructor's
 * body runs. The body connects peers that need each other, fills the ledger from the folder's
 * files and the options, links the terminals, and then writes the peers' addresses to the
 * deployment file. Many peers share the port book, the request log and the ledger, so the order of
 * the members matters as much as the order of the steps.
 */
#include "sandbox/practice_shop.h"

#include "sandbox/shop_folder.h"

#include <QDir>

namespace vanu::sandbox {
namespace {

// Runs in the initialiser of `m_options`, the first member, so the folder exists before later
// members ask `pathOf` for their files.
ShopOptions withDirectoryMade(ShopOptions options)
{
    // An empty name is refused because QDir would take it for the working directory.
    if (options.directory.isEmpty() || !QDir().mkpath(options.directory))
        throw Error(QString("Cannot make the folder \"%1\"").arg(options.directory));
    return options;
}

} // namespace

PracticeShop::PracticeShop(ShopOptions options) : m_options(withDirectoryMade(std::move(options)))
{
    // The handlers still belong to `m_secondService`, so both services answer from the same
    // images, messages and permissions.
    m_secondService.routeOn(m_backOffice);
    // The callback holds `this`. That stays valid because the printers contain a QObject, which
    // keeps a shop from being copied or moved.
    m_backOffice.onForcePush = [this] {
        m_eventServer.send(QString::number(cafe::accountId), "FORCEPUSH");
    };

    // Seeding comes first: both paddings count the rows already there and do nothing without a
    // category to build on.
    seedFromFolder(m_ledger, m_options.folder, m_ports);
    // Categories come before products, which are spread over the categories present at that
    // moment.
    padCategories(m_ledger, m_options.categories);
    padMenu(m_ledger, m_options.products);
    for (const QString& name : m_options.terminals)
        m_backOffice.addTerminal(name);
    if (m_options.shopWideNumbers)
        m_backOffice.setPreference("CENTRAL_SHORT_ID", true);
    linkTerminals();

    // Reading the addresses goes through the port book, so it comes before the book is saved.
    const Json addresses = deployment();
    m_ports.save();
    writeJsonFile(deploymentFile(), addresses);
}

// Several entries lead to one peer. The REST entries differ only in their path on the back office,
// and both QR services are the wallet.
Json PracticeShop::deployment()
{
    // Also the base for the logo, the installers and the support download.
    const QString website = m_ports["website"].url();
    return {
        {"productionRest", m_backOffice.url("/public/api/")},
        {"developmentRest", m_backOffice.url("/dev_server_k/public/api/")},
        {"server3Rest", m_backOffice.url("/vanu_server3_copy/public/api/")},
        {"stagingRest", m_backOffice.url("/staging/public/api/")},
        {"server2Rest", m_backOffice.url("/vanu_server2/public/api/")},
        {"siblingRest", m_backOffice.url("/vanu-backend/public/api/")},
        {"productionService", m_secondService.url("/")},
        {"developmentService", m_secondService.url("/")},
        {"siblingService", m_secondService.url("/")},
        {"productionEvents", m_ports["eventServer"].url()},
        {"siblingEvents", m_ports["eventServer"].url()},
        {"customerDisplayEvents", m_ports["eventServer"].url()},
        {"kitchenDisplayCode", cafe::kitchenDisplayCode},
        {"printService", m_ports["printService"].url("/")},
        {"drawerAddress", "127.0.0.1"},
        {"drawerPort", QString::number(m_cashDrawer.port())},
        {"hitService", m_windcave.url("/")},
        {"hitAuthorization", HitService::authorization},
        {"hitNamespace", HitService::namespaceUri},
        {"smartConnectService", m_smartConnect.url("/")},
        {"qrChartService", m_wallet.url("/")},
        {"qrWalletService", m_wallet.url("/")},
        {"razorService", m_gateway.url("/")},
        {"razorKey", GatewayService::key},
        {"razorSecret", GatewayService::secret},
        {"razorAccount", GatewayService::account},
        {"razorLogo", website + "/logo.png"},
        {"razorEmail", "customer@example.com"},
        {"razorContact", "9999999999"},
        {"placesService", m_places.url("/")},
        {"placesKey", PlaceService::key},
        {"productionInstaller", website + "/vanucloudpos/windows-vanu.zip"},
        {"developmentInstaller", website + "/vanucloudposdev/windows-vanu.zip"},
        {"website", website},
        {"selfOrderingSite", website},
        {"customerPromotionRest", m_backOffice.url("/dev_server_k/public/api/")},
        {"remoteSupportDownload", website + "/remote-support"},
        {"internetCheckHost", "127.0.0.1"},
        {"cardTerminalRelay", m_cardRelay.url("/")},
        {"serviceCode", cafe::serviceCode},
        // A practice shop stays on this machine, whatever network it is on.
        {"relayBindAddress", "127.0.0.1"},
    };
}

// Gives each terminal in `relayAddresses` a list of the others. With A, B and C, A's list holds B
// and C; a lone terminal gets an empty list, and without addresses nothing is set.
void PracticeShop::linkTerminals()
{
    for (const auto& [name, address] : m_options.relayAddresses) {
        Json others = Json::array();
        // Names are the map's keys and so unique, which makes them enough to leave a terminal out
        // of its own list.
        for (const auto& [otherName, otherAddress] : m_options.relayAddresses) {
            if (otherName != name)
                others.push_back({{"ip", otherAddress}, {"name", otherName}});
        }
        // The list is sent as JSON text inside a string, not as a nested array.
        m_backOffice.setTerminalPreferences(
            m_backOffice.addTerminal(name),
            {{"LOCAL_SYNC", true}, {"SUB_IPS_NEW", jsonText(others).toStdString()}});
    }
}

// Uses `m_options` alone, because the initialisers of other members call it while the shop is
// still being built.
QString PracticeShop::pathOf(const QString& file) const
{
    return QDir(m_options.directory).filePath(file);
}

} // namespace vanu::sandbox

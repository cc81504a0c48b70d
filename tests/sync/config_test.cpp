/*
 * Writes small deployment files to disk, loads them, and checks which entries are refused and
 * which addresses come out. The last test also makes a loaded deployment current and switches the
 * global Config::appFlavor, on which the built addresses depend.
 */
#include "base/json.h"
#include "config/constants.h"
#include "config/deployment.h"
#include "support/base_fixture.h"

#include <QFile>

namespace vanu::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class DeploymentFile : public BaseFixture {
protected:
    // The flavour is global, so one left switched would change the addresses that later tests
    // build.
    ~DeploymentFile() override { Config::appFlavor = Config::defaultFlavor; }

    Deployment load(const QByteArray& content)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        return Deployment::load(path);
    }

    // Starts from three valid entries and overwrites or adds the given ones, so a test names only
    // what differs. A null value stays in the file as null; it does not remove the entry.
    Deployment loadWith(const Json& changes)
    {
        Json content{{"productionRest", "https://office.test/public/api/"},
                     {"productionService", "https://service.test/"},
                     {"productionEvents", "https://events.test"}};
        content.update(changes);
        return load(jsonBytes(content));
    }

    const QString path = folder.filePath("deployment.json");
};

TEST_F(DeploymentFile, AFaultNamesTheFileAndTheEntry)
{
    const auto naming = [&](const char* text) {
        return ThrowsMessage<Error>(AllOf(HasSubstr(path.toStdString()), HasSubstr(text)));
    };
    // This has to come first: the file does not exist until load() writes it.
    EXPECT_THAT([&] { return Deployment::load(path); }, naming("cannot be read"));
    EXPECT_THAT([&] { return load("[1,"); }, naming("not a JSON object"));

    // Each row spoils one entry of a valid file, so the error can only be about that entry. The
    // third host merely begins like the loopback address, and the service address lacks its
    // closing slash.
    const std::pair<const char*, Json> faults[] = {
        {"productionRest", nullptr},
        {"productionRest", "http://office.test/public/api/"},
        {"productionRest", "http://127.0.0.1.office.test/"},
        {"productionService", "https://service.test"},
        {"productionEvents", "events.test"},
        {"stagingRest", 7},
        {"website", "file:///bin/sh"},
        {"relayBindAddress", "till-2"},
    };
    for (const auto& [key, value] : faults)
        EXPECT_THAT([&] { return loadWith({{key, value}}); }, naming(key)) << value;
}

TEST_F(DeploymentFile, AcceptsPlainHttpOnLoopbackAndForTheSiblingEventServer)
{
    const Deployment deployment = loadWith({{"productionRest", "http://127.0.0.1:8000/public/api/"},
                                            {"siblingEvents", "http://sibling.test:3000"},
                                            {"extraRootCertificate", "root.pem"}});
    EXPECT_EQ(deployment.siblingEvents, "http://sibling.test:3000");
    // A relative certificate path is taken from the folder of the deployment file.
    EXPECT_EQ(deployment.extraRootCertificate, folder.filePath("root.pem"));
}

TEST_F(DeploymentFile, ADrawerThatIsLeftOutHasNoAddress)
{
    EXPECT_EQ(loadWith(Json::object()).drawerAddress, "");
}

TEST_F(DeploymentFile, PathsFollowTheFlavourAndEncodeTheirValues)
{
    Deployment::setCurrent(loadWith(
        {{"developmentRest", "https://dev.test/api/"}, {"server2Rest", "https://two.test/api/"}}));
    // A space becomes %20 and a real plus %2B, so neither can be taken for the other.
    EXPECT_EQ(Constants::SINGLE_PRODUCT.url({{"id", "a/b&c#d+e f"}}),
              "https://office.test/public/api/product_one?id=a%2Fb%26c%23d%2Be%20f");
    EXPECT_EQ(Constants::GET_UPLOADED_MAGE.url(),
              "https://service.test//customer/getcustomerdisplayimage");

    Config::appFlavor = flavorNamed("VANU_DEV").value();
    EXPECT_EQ(Constants::LOGIN_API.url(), "https://dev.test/api/login");

    // This flavour keeps the production address as its end point, while vanuNode() moves to
    // server2Rest.
    Config::appFlavor = Flavor::KDS;
    EXPECT_EQ(Config::endPoint(), "https://office.test/public/api/");
    EXPECT_EQ(Config::vanuNode(), "https://two.test/api/");
}

} // namespace
} // namespace vanu::test

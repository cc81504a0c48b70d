#include "config/deployment.h"
#include "protocol/http/http_client.h"
#include "support/base_fixture.h"

#include <QFile>
#include <QNetworkProxy>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>

namespace vanu::test {
namespace {

constexpr char okReply[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";

/// Talks to a bare socket, so that a test can misbehave below the level of HTTP.
class HttpClientTest : public BaseFixture {
protected:
    /// `answer` runs when a request that ends in "END" has arrived.
    QString serve(std::function<void(QTcpSocket&)> answer, const char* scheme = "http")
    {
        EXPECT_TRUE(server->listen(QHostAddress::LocalHost));
        QObject::connect(server.get(), &QTcpServer::pendingConnectionAvailable, [this, answer] {
            QTcpSocket* socket = server->nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, answer] {
                if (socket->peek(socket->bytesAvailable()).endsWith("END")) {
                    requests << socket->readAll();
                    answer(*socket);
                }
            });
        });
        return QString("%1://127.0.0.1:%2/pay?code=SECRET").arg(scheme).arg(server->serverPort());
    }

    static Task<HttpResponse> post(const QString& url, const QByteArray& body = "END")
    {
        return HttpClient::send(
            {.method = "POST", .url = url, .headers = {{"Auth", "token"}}, .body = body});
    }

    /// Gives the path of the self-signed certificate.
    QString switchToTls(const QString& address)
    {
        const QString key = folder.filePath("key.pem");
        const QString certificate = folder.filePath("certificate.pem");
        QProcess openssl;
        openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj",
                                  "/CN=Test", "-addext", "subjectAltName=IP:" + address, "-keyout",
                                  key, "-out", certificate});
        EXPECT_TRUE(openssl.waitForFinished(120'000));

        QFile keyFile(key);
        EXPECT_TRUE(keyFile.open(QIODevice::ReadOnly));
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setPrivateKey(QSslKey(&keyFile, QSsl::Rsa));
        configuration.setLocalCertificateChain(QSslCertificate::fromPath(certificate));
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        auto tlsServer = std::make_unique<QSslServer>();
        tlsServer->setSslConfiguration(configuration);
        server = std::move(tlsServer);
        return certificate;
    }

    QByteArrayList requests;
    std::unique_ptr<QTcpServer> server = std::make_unique<QTcpServer>();
};

TEST_F(HttpClientTest, SendsALargeBodyPastAnyProxyAndHandsOnAnErrorStatus)
{
    QNetworkProxy::setApplicationProxy({QNetworkProxy::HttpProxy, "127.0.0.1", 1});
    const auto restoreProxy = qScopeGuard([] { QNetworkProxy::setApplicationProxy({}); });
    const QString url = serve([](QTcpSocket& socket) {
        socket.write("HTTP/1.1 401 No\r\nContent-Type: text/plain; charset=ISO-8859-1\r\n"
                     "Content-Length: 4\r\n\r\ncaf\xe9");
    });
    const QByteArray body = QByteArray("0123456789").repeated(30'000) + "END";

    const HttpResponse response = finish(post(url, body));

    EXPECT_EQ(response.status, 401) << response.transportError.toStdString();
    EXPECT_EQ(response.text(), "café");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_TRUE(requests[0].contains("Auth: token\r\n"));
    EXPECT_TRUE(requests[0].endsWith("\r\n\r\n" + body));
}

TEST_F(HttpClientTest, NeverRepeatsABodyAfterALostReply)
{
    const HttpResponse response = finish(post(serve([](QTcpSocket& socket) { socket.close(); })));

    EXPECT_FALSE(response.arrived());
    EXPECT_TRUE(response.mayHaveBeenSent);
    EXPECT_EQ(requests.size(), 1);
    EXPECT_FALSE(response.transportError.contains("SECRET"));
}

TEST_F(HttpClientTest, AReplyCutShortIsNoReply)
{
    const QString url = serve([](QTcpSocket& socket) {
        socket.write("HTTP/1.1 200 OK\r\nContent-Length: 20\r\n\r\n12");
        socket.close();
    });
    EXPECT_FALSE(finish(post(url)).arrived());
}

TEST_F(HttpClientTest, DropsAReplyLargerThanItsBound)
{
    const QByteArray large = QByteArray(3000, 'x');
    const QByteArray replies[] = {"HTTP/1.1 200 OK\r\nContent-Length: 3000\r\n\r\n" + large,
                                  "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + large,
                                  "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n"
                                      + large.first(1000)};
    for (const QByteArray& reply : replies) {
        const QString url = serve([reply](QTcpSocket& socket) {
            socket.write(reply);
            socket.disconnectFromHost();
        });
        const HttpResponse response = finish(
            HttpClient::send({.method = "POST", .url = url, .body = "END", .largestReply = 1000}));
        if (reply.size() > 1100) {
            EXPECT_FALSE(response.arrived());
            EXPECT_EQ(response.transportError, "The reply was too large to take");
        } else {
            EXPECT_EQ(response.body.size(), 1000);
        }
        server->close();
        server = std::make_unique<QTcpServer>();
    }
}

TEST_F(HttpClientTest, TakesALongReplyWholeAsItArrivesInPieces)
{
    const QByteArray whole = QByteArray("0123456789abcdef").repeated(250'000);
    for (const QByteArray head : {"HTTP/1.1 200 OK\r\nContent-Length: 4000000\r\n\r\n",
                                  "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n"}) {
        const QString url = serve([&](QTcpSocket& socket) {
            socket.write(head);
            for (qsizetype at = 0; at < whole.size(); at += 300'000)
                socket.write(whole.mid(at, 300'000));
            socket.disconnectFromHost();
        });
        const HttpResponse response = finish(post(url));
        EXPECT_TRUE(response.body == whole) << response.body.size();
        server->close();
        server = std::make_unique<QTcpServer>();
    }
}

TEST_F(HttpClientTest, AReplyReadItemByItemIsDecodedAsAWholeOneIs)
{
    const QByteArray bodies[] = {"{\"data\":[\"caf\xe9\"],\"n\":1}",
                                 "{\"data\":[\"caf\xc3\xa9\"],\"n\":1}"};
    const QByteArray types[] = {"application/json; charset=ISO-8859-1", "application/json"};
    for (const QByteArray& body : bodies) {
        for (const QByteArray& type : types) {
            const HttpResponse response{.status = 200, .contentType = type, .body = body};
            Json items = Json::array();
            const std::optional<Json> rest = response.json(
                {{"data"}, [&](const std::string&, Json item) { items.push_back(item); }});
            Json whole = response.json().value();
            EXPECT_EQ(items, whole["data"]) << body.toStdString() << type.toStdString();
            whole["data"] = Json::array();
            EXPECT_EQ(rest, whole);
        }
    }
}

TEST_F(HttpClientTest, KnowsWhenNothingWentOut)
{
    const QString closedPort = serve({});
    server->close();
    for (const QString& url : {closedPort, QString("login"), QString("file:///etc/passwd")}) {
        for (const char* body : {"END", ""}) {
            const HttpResponse response = finish(post(url, body));
            EXPECT_FALSE(response.arrived() || response.mayHaveBeenSent) << url.toStdString();
            EXPECT_NE(response.transportError, "");
        }
    }
}

TEST_F(HttpClientTest, GivesUpAfterAMinuteOfSilence)
{
    Task<HttpResponse> pending = post(serve([](QTcpSocket&) {}));
    ASSERT_TRUE(waitUntil([&] { return !requests.isEmpty(); }));
    clock.advance(59s);
    EXPECT_FALSE(pending.isReady());
    clock.advance(60s);

    const HttpResponse response = finish(std::move(pending));
    EXPECT_TRUE(response.timedOut);
    EXPECT_TRUE(response.mayHaveBeenSent);
}

TEST_F(HttpClientTest, TrustsACertificateOnlyUnderTheExtraRootAndForItsOwnHost)
{
    const auto answer = [](QTcpSocket& socket) { socket.write(okReply); };
    const QString root = switchToTls("127.0.0.1");
    const QString url = serve(answer, "https");

    const HttpResponse refused = finish(post(url));
    EXPECT_FALSE(refused.arrived() || refused.mayHaveBeenSent);

    Deployment::setCurrent({.extraRootCertificate = root});
    EXPECT_EQ(finish(post(url)).body, "ok");

    Deployment::setCurrent({.extraRootCertificate = switchToTls("127.0.0.2")});
    EXPECT_FALSE(finish(post(serve(answer, "https"))).arrived());
    EXPECT_EQ(requests.size(), 1);
}

} // namespace
} // namespace vanu::test

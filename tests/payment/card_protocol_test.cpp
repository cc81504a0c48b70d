/*
 * Drives the card terminal code at two levels: frames and XML messages are built and parsed as
 * plain values, and a CardConnection talks over a real loopback socket to a server that plays the
 * terminal. In the socket tests the bytes travel in real time while the timeouts run on the
 * fixture's clock, so a test waits for a query to arrive before it answers and moves the clock.
 * The outcomes of a purchase are read from the task it returns.
 */
#include "protocol/card_terminal/card_connection.h"
#include "protocol/card_terminal/hit_messages.h"
#include "support/base_fixture.h"

#include <QTcpServer>

namespace vanu::test {
namespace {

using PaymentUtil::makeTransactionRequest;
using testing::HasSubstr;
using testing::Not;

QByteArray replyFrame(const QByteArray& payload)
{
    // The explicit length 3 keeps the zero byte, which would otherwise end the literal after "V2".
    // The payload length goes into one byte, and a fixed '!' takes the place of the check byte.
    return QByteArray("V2\0", 3) + static_cast<char>(payload.size()) + payload + '!';
}

TEST(CardFrame, RequestsCarryLengthFieldsAndCheckByte)
{
    const auto frame = [](CardCommand command) {
        return makeTransactionRequest({command, " 1234567 ", 1050, 2000});
    };
    // After "V2" the two length bytes 00 0d count the 13 characters of "RS?,1234567,0". The last
    // byte, 3e, is the XOR of those 13 characters; the header is not in it. The spaces around the
    // id are gone.
    EXPECT_EQ(frame(CardCommand::Status).toHex(), "5632000d52533f2c313233343536372c303e");
    EXPECT_EQ(frame(CardCommand::Purchase).mid(4), "PR,1234567,0,1050\x2a");
    EXPECT_EQ(frame(CardCommand::Logon).mid(4), "LO,1234567,0\x03");
    // Each command takes only the amounts it needs from the same request: a purchase leaves out
    // the 2000 of cash out, and a cash out leaves out the 1050. mid(4) skips the header,
    // chopped(1) the check byte.
    EXPECT_EQ(frame(CardCommand::PurchaseWithCashOut).mid(4).chopped(1), "PC,1234567,0,1050,2000");
    EXPECT_EQ(frame(CardCommand::CashOut).mid(4).chopped(1), "CO,1234567,0,2000");
}

TEST(CardFrame, RepliesAreReassembledWhereverTheyAreCut)
{
    const QByteArray stream = "noise" + replyFrame("rs,1,0,??") + replyFrame("rs,1,0,00");
    // Both ends count as cuts, so one piece is empty in the first and last rounds. Between them
    // the cut falls inside the noise, the header, the length and the payloads.
    for (qsizetype cut = 0; cut <= stream.size(); ++cut) {
        CardFrameReader reader;
        QByteArrayList codes;
        for (const QByteArray& piece : {stream.left(cut), stream.mid(cut)}) {
            reader.append(piece);
            // One piece can complete two frames, so the reader is emptied before the next piece is
            // appended.
            while (const auto payload = reader.takePayload())
                codes << responseCodeOf(*payload).value_or("none");
        }
        EXPECT_EQ(codes, (QByteArrayList{"??", "00"})) << cut;
    }
}

class CardLink : public BaseFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        ASSERT_TRUE(finish(connection.open({" 127.0.0.1 ", QString::number(server.serverPort())})));
        // The client can see itself connected before the server's side has handled the new socket,
        // and nextPendingConnection would then return null. The server owns the socket it returns.
        ASSERT_TRUE(waitUntil([&] { return server.hasPendingConnections(); }));
        terminal = server.nextPendingConnection();
    }

    Task<PaymentStatus> purchase() { return connection.run({CardCommand::Purchase, "1", 100}); }

    QTcpServer server;
    QTcpSocket* terminal = nullptr;
    CardConnection connection;
};

TEST_F(CardLink, TenSilentPeriodsLeaveTheOutcomeOpen)
{
    auto result = purchase();
    // The terminal stays silent here: at 19 s the purchase is still open, and at 20 s it ends as
    // unanswered, not as declined.
    clock.advance(19s);
    EXPECT_FALSE(result.isReady());
    clock.advance(1s);
    ASSERT_TRUE(result.isReady());
    EXPECT_EQ(finish(std::move(result)), PaymentStatus::NO_RESPONSE);
}

TEST_F(CardLink, ATerminalThatIsNeverDoneIsAskedEverySecondForTwoMinutes)
{
    auto result = purchase();
    int seconds = 0;
    for (; !result.isReady() && seconds < 200; ++seconds) {
        ASSERT_TRUE(waitUntil([&] { return terminal->readAll().contains("RS?"); }));
        terminal->write(replyFrame("rs,1,0,??"));
        terminal->flush();
        clock.advance(1s);
    }
    EXPECT_EQ(seconds, 120);
    EXPECT_EQ(finish(std::move(result)), PaymentStatus::NO_RESPONSE);
}

TEST_F(CardLink, AnApprovalCountsAlthoughTheTerminalHangsUpBehindIt)
{
    auto result = purchase();
    ASSERT_TRUE(waitUntil([&] { return terminal->readAll().contains("RS?"); }));
    // The first frame has no response code and must not settle the purchase. The second does, and
    // it has to be read before the hang-up behind it is taken for a lost connection.
    terminal->write(replyFrame("rs,1") + replyFrame("rs,1,0,09"));
    terminal->disconnectFromHost();
    EXPECT_EQ(finish(std::move(result)), PaymentStatus::APPROVED_WITH_SIGNATURE);
}

TEST(HitMessages, ValuesAreEscapedAmountsRoundedAndTheKeyKeptOutOfTheLog)
{
    // 4.1 * 3 is slightly below 12.3 as a double, so the amount has to be rounded when it is
    // written.
    const HitRequest request = HitRequest::purchase(
        {.user = "a\"b", .key = "s3cret", .station = "1&2", .reference = "<T>"}, 4.1 * 3, 10);
    const std::string document = request.document("urn:x").toStdString();
    for (const char* part : {"<?xml version=\"1.0\"?>", "user=\"a&quot;b\" key=\"s3cret\"",
                             "<Amount>12.3</Amount>", "<AmountCash>10.0</AmountCash>",
                             "<Station>1&amp;2</Station>", "<TxnRef>&lt;T&gt;</TxnRef>"})
        EXPECT_THAT(document, HasSubstr(part));
    EXPECT_THAT(request.documentForLog("urn:x").toStdString(), Not(HasSubstr("s3cret")));
}

TEST(HitMessages, OnlyAWholeReplyIsReadAndOnlyRefundsNeedTheWordApproved)
{
    // AP alone makes the reply approved, while isApprovedInWords is false because RT reads
    // ACCEPTED. AmtS is in cents, so 150 gives 1.5, and the empty B1 yields no button.
    const QByteArray xml = "<Scr><Complete>1</Complete><TxnStatusId>8</TxnStatusId><B1/>"
                           "<StatusId>6</StatusId><B2 en='1'>NO</B2><DL1>OK</DL1>"
                           "<Result><AP>1</AP><RT>ACCEPTED</RT><AmtS>150</AmtS></Result></Scr>";
    const std::optional<HitReply> reply = HitReply::parse(xml);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->isApproved());
    EXPECT_FALSE(reply->isApprovedInWords());
    EXPECT_EQ(reply->cardSurcharge, 1.5);
    EXPECT_EQ(reply->buttons, (std::vector<HitButton>{{"B2", "NO"}}));
    // Only the closing tag is damaged; the fields are all there, yet a reply that was cut short
    // must not be read as an approval.
    EXPECT_FALSE(HitReply::parse(xml.chopped(3)));
    EXPECT_FALSE(HitReply::parse("<html/>"));
}

TEST(HitMessages, AReceiptKeepsItsShortLastLine)
{
    const QString line(27, 'x');
    // The text has no line breaks of its own: the first one falls after 27 characters, and the
    // five left over still get a line.
    EXPECT_EQ(formatPrint(line + "TOTAL"), line + "\nTOTAL\n");
}

} // namespace
} // namespace vanu::test

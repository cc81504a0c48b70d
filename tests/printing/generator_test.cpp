/*
 * Checks the ESC/POS generator in two ways: against exact bytes where the commands matter, and
 * through the simulated printer's decoder where the text, cuts or drawer kicks do. Each case
 * starts a new generator, because it remembers the style last sent and leaves out what has not
 * changed.
 */
#include "protocol/escpos/generator.h"
#include "sandbox/printers/print_job.h"

#include <QImage>

#include <gmock/gmock.h>

namespace vanu::test {
namespace {

using namespace escpos;
using sandbox::PrintJob;

// fromHex() skips blanks, so the expected bytes can be grouped by command.
QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

TEST(EscPosGenerator, SendsOnlyTheStylesThatChanged)
{
    Generator label;
    // Width 3 and height 2 share one byte, each less one: 2 in the high half and 1 in the low give
    // 21 in 1D2121.
    const Style style{.bold = true, .align = Align::Centre, .size = {.height = 2, .width = 3}};
    label.text("Tea", style);
    label.text("$3", style);
    // The barcode goes back to plain weight and size but stays centred, so no new alignment is
    // sent.
    EXPECT_TRUE(label.barcode(Symbology::Codabar, "A12B", {.textBelow = true}));
    label.feed(4);
    // No beeps send nothing, and 12 are cut down to 9, the single 1B42 command below.
    label.beep(0);
    label.beep(12);
    label.cut();
    label.drawer();

    EXPECT_EQ(label.bytes(), hex("1B240000 1B6131 1B4501 1D2121 1C2E 546561 0A"
                                 "1B240000 1C2E 2433 0A"
                                 "1B4500 1D2100 1C2E 1D4802 1D6B06 41313242 00"
                                 "1B6404 1B420909 0A0A0A0A0A 1D5630 1B70303330"));
}

TEST(EscPosGenerator, ControlCharactersNeverBecomeCommands)
{
    // The length is given because the text holds a zero byte, which would otherwise end it. Each
    // control character turns into one space.
    const QString attack = QString::fromLatin1("a\x1Bp030\x1DV0\x10\x14\x7F\x9B\0b", 15);
    Generator printout({.chinese = true});
    printout.text(attack);
    printout.row({{12, attack}});
    printout.rule(u'\x1B', 3);

    const PrintJob job = PrintJob::decode(printout.bytes());
    EXPECT_EQ(job.text, "a p030 V0     b\na p030 V0     b\n\n");
    EXPECT_EQ(job.drawerKicks + job.cuts, 0);
}

TEST(EscPosGenerator, ChineseIsKeptOnRequestAndInColumns)
{
    Generator plain;
    // Without the Chinese option, text() prints one space for the tea character and one for the
    // emoji, though the emoji takes two UTF-16 units. row() keeps the Chinese.
    plain.text("Jo’s • [é] 茶😀»\nnext");
    plain.row({{12, "茶 tea"}});
    EXPECT_EQ(PrintJob::decode(plain.bytes()).text, "Jo's . [e]   \"\nnext\n茶 tea\n");

    const std::pair<QString, QString> accented[] = {{"Crème brûlée", "Creme brulee"},
                                                    {"Æbleskiver Straße", "AEbleskiver Strasse"},
                                                    {QString("Cafe") + QChar(0x301), "Cafe"},
                                                    {"Smørrebrød, Łódź", "Smorrebrod, Lodz"},
                                                    {"Ωμέγα ☕ x", "        x"}};
    // Letters lose their accents or are spelt out, as AE and ss. What has no Latin form becomes a
    // space each: five Greek letters, the cup and the two blanks make eight before the x.
    for (const auto& [name, printed] : accented) {
        Generator printout;
        printout.text(name);
        EXPECT_EQ(PrintJob::decode(printout.bytes()).text, printed + '\n') << name.toStdString();
    }
    Generator column;
    column.row({{12, "Crème 茶"}});
    EXPECT_EQ(PrintJob::decode(column.bytes()).text, "Creme 茶\n");

    Generator chinese({.chinese = true});
    chinese.text("a茶b");
    // 1C26 switches to two-byte characters for the tea sign and 1C2E switches back for the b.
    EXPECT_EQ(chinese.bytes(), hex("1B240000 1C2E 61 1C26 B2E8 1C2E 62 0A"));
}

TEST(EscPosGenerator, ColumnsWrapAndLoseNothing)
{
    Generator printout;
    printout.text("Centred", {.align = Align::Centre});
    // Widths are twelfths of a 48-character line: 2, 9 and 1 give 8, 36 and 4. The price is longer
    // than 4, so it breaks into "123." and "50" and no digit is lost.
    printout.row({{2, "12"},
                  {9, "Slow-roasted lamb shoulder with rosemary potatoes"},
                  {1, "123.50", {.align = Align::Right}}});
    // At eightfold width not even one letter fits in 4 characters, but each line still takes one,
    // so the wrapping comes to an end.
    printout.row({{1, "ab", {.size = {1, 8}}}, {11, ""}});
    // The smaller font fits 64 characters on a line, and the rule follows it.
    printout.setGlobalFont(Font::B);
    printout.rule(u'=');

    EXPECT_EQ(PrintJob::decode(printout.bytes()).text,
              "                    Centred\n"
              "12      Slow-roasted lamb shoulder with     123.\n"
              "        rosemary potatoes                     50\n"
              "a\nb\n"
                  + QString(64, '=') + '\n');
}

TEST(EscPosGenerator, FramesCodabarAndChecksUpcA)
{
    using enum Symbology;
    // Codabar without start and stop letters is framed with A. Letters already there must be at
    // both ends, from A to D, in one case and with data between. UPC-A takes 11 digits as they are
    // and checks a twelfth: for 03600029145, 3 × 14 + 16 = 58, so only 2 is accepted.
    const std::tuple<Symbology, const char*, const char*> cases[] = {
        {Codabar, "111773089583007", "A111773089583007A"},
        {Codabar, "A12B", "A12B"},
        {Codabar, "$+-./:", "A$+-./:A"},
        {Codabar, "1", "A1A"},
        {Codabar, "a12d", "a12d"},
        {Codabar, "c$4.50b", "c$4.50b"},
        {Codabar, "a12D", nullptr},
        {Codabar, "A12d", nullptr},
        {Codabar, "e12e", nullptr},
        {Codabar, "AB", nullptr},
        {Codabar, "A12", nullptr},
        {Codabar, "12B", nullptr},
        {Codabar, "1A2", nullptr},
        {Codabar, "1kiosk2", nullptr},
        {Codabar, "12\n", nullptr},
        {Codabar, "", nullptr},
        {UpcA, "03600029145", "03600029145"},
        {UpcA, "036000291452", "036000291452"},
        {UpcA, "036000291453", nullptr},
        {UpcA, "000000000000", "000000000000"},
        {UpcA, "0123456789", nullptr},
        {UpcA, "0360002914a", nullptr}};
    for (const auto& [symbology, data, sent] : cases) {
        Generator printout;
        EXPECT_EQ(printout.barcode(symbology, data), sent != nullptr) << data;
        if (sent) {
            EXPECT_TRUE(printout.bytes().endsWith(QByteArray(sent) + '\0')) << data;
        } else {
            // Refused data must leave no half-written command behind.
            EXPECT_TRUE(printout.bytes().isEmpty()) << data;
        }
    }
}

TEST(EscPosGenerator, PrintsDarkOpaquePixelsOnly)
{
    QImage picture(10, 1, QImage::Format_ARGB32);
    // Transparent is black with no opacity, so a test of darkness alone would print the whole row.
    picture.fill(Qt::transparent);
    picture.setPixelColor(0, 0, Qt::black);
    picture.setPixelColor(1, 0, Qt::yellow);
    picture.setPixelColor(9, 0, Qt::darkBlue);
    Generator printout;
    printout.image(picture);
    // Ten pixels take two bytes, the leftmost in the highest bit: pixel 0 gives 80 and pixel 9
    // gives 40, while yellow is too light to print.
    EXPECT_EQ(printout.bytes(), hex("1B6131 1D763000 0200 0100 8040"));
}

} // namespace
} // namespace vanu::test

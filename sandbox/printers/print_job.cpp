/*
 * Decodes ESC/POS bytes into lines of text, styled runs and counts of cuts and drawer kicks.
 * `Decoder` reads one command or character per step: characters gather as runs in the line in
 * progress, `newLine` turns those into a line of text, and commands without printable text leave a
 * note in brackets. Each command must consume exactly its own arguments, or the rest would be read
 * as text. `styleOf` later searches the runs.
 */
#include "sandbox/printers/print_job.h"

#include <QStringList>

#include <unicode/unistr.h>

#include <algorithm>

namespace vanu::sandbox {
namespace {

// 48 columns of 12 dots, or 64 columns of 9.
constexpr int lineDots = 576;

// ICU and Qt both hold UTF-16, and `fromUtf16` copies it, so the local buffer may go.
QString fromGbk(const QByteArray& bytes)
{
    const icu::UnicodeString text(bytes.constData(), static_cast<int>(bytes.size()), "GBK");
    return QString::fromUtf16(text.getBuffer(), text.length());
}

// Holds the state of the printer while one job is read, and is used for that job only.
class Decoder {
public:
    explicit Decoder(const QByteArray& bytes) : m_job{.bytes = bytes} {}

    // Callable only on a temporary, since it moves the job out and leaves the decoder spent.
    PrintJob run() &&
    {
        // Skipped arguments can carry `m_next` past the end, so the test is for less than, not for
        // equality.
        while (m_next < m_job.bytes.size())
            step();
        // Text without a closing line feed still reaches the paper.
        finishLine();
        for (const QString& line : std::as_const(m_lines))
            m_job.text += line + '\n';
        return std::move(m_job);
    }

private:
    // Gives 0 past the end, so a command that is cut short reads zeros. `quint8` keeps bytes above
    // 0x7F from turning negative.
    int take() { return m_next < m_job.bytes.size() ? quint8(m_job.bytes[m_next++]) : 0; }
    /// Small arguments may be sent as numbers or as digits.
    int takeChoice() { return take() % '0'; }
    int takeWord()
    {
        // The low byte comes first: 0x40 0x02 is 64 + 256 * 2 = 576. It is read in a statement of
        // its own because the operands of + have no fixed order.
        const int low = take();
        return low + 256 * take();
    }

    void step()
    {
        // After 0x1C, '&' turns two-byte characters on and another code turns them off. While they
        // are on, a byte above 0x80 takes the next byte with it and fills two cells; while they
        // are off, it becomes a note such as [unknown B0].
        const int byte = take();
        if (byte == '\n')
            newLine();
        else if (byte == 0x1B)
            escapeCommand(take());
        else if (byte == 0x1D)
            groupCommand(take());
        else if (byte == 0x1C)
            m_chinese = take() == '&';
        else if (byte > 0x80 && m_chinese)
            put(fromGbk(QByteArray(1, char(byte)).append(char(take()))), 2);
        else if (byte >= 0x20 && byte < 0x7F)
            put(QChar(byte), 1);
        else
            note(QString::asprintf("unknown %02X", byte));
    }

    void escapeCommand(int code)
    {
        switch (code) {
        // Resets style and cell width, but not the line in progress or the two-byte mode.
        case '@':
            m_style = {};
            m_cellDots = 12;
            return;
        case '$':
            // Only moves. The next character then starts a new run, as `m_position` no longer
            // equals `m_runEnd`.
            m_position = takeWord();
            return;
        case 'a':
            // Both 1 and the digit '1' (49) mean centred, as 49 % 48 = 1.
            return align(takeChoice());
        case 'E':
            m_style.bold = takeChoice() != 0;
            return;
        case '-':
            m_style.underline = takeChoice() != 0;
            return;
        case 'M':
            m_cellDots = takeChoice() == 0 ? 12 : 9;
            return;
        case 't':
            ++m_next;
            return;
        case 'd':
            // The first feed ends the line in progress: "ab" and a feed of 3 give "ab" and two
            // empty lines.
            for (int lines = take(); lines > 0; --lines)
                newLine();
            return;
        case 'B':
            note(QString("beep x%1").arg(take()));
            ++m_next;
            return;
        case 'p':
            m_next += 3;
            ++m_job.drawerKicks;
            return note("drawer opens");
        // These cuts have no argument, unlike the one in `groupCommand`.
        case 'i':
        case 'm':
            return cut();
        default:
            return note(QString::asprintf("unknown 1B %02X", code));
        }
    }

    void groupCommand(int code)
    {
        switch (code) {
        case '!':
            return enlarge(take());
        case 'B':
            m_style.reverse = takeChoice() != 0;
            return;
        // Barcode settings do not show in the text, so their argument is skipped.
        case 'H':
        case 'h':
        case 'w':
            ++m_next;
            return;
        case 'V':
            ++m_next;
            return cut();
        case 'k':
            return barcode();
        case 'v':
            return picture();
        default:
            return note(QString::asprintf("unknown 1D %02X", code));
        }
    }

    // Any other choice clears both flags, which means left.
    void align(int choice)
    {
        m_style.centred = choice == 1;
        m_style.right = choice == 2;
    }

    void enlarge(int size)
    {
        // The high four bits hold the width less one, the low four the height less one: 0x01 is
        // single width and double height.
        m_style.width = size / 16 + 1;
        m_style.height = size % 16 + 1;
    }

    void barcode()
    {
        // Skips the kind of barcode. The data runs to a zero byte, which `take` also gives at the
        // end of the job.
        ++m_next;
        QString data;
        while (const int byte = take())
            data += QChar(std::clamp(byte, 0x20, 0x7E));
        // The clamped characters keep a control byte, such as a line feed, from breaking this
        // note's line.
        note("barcode " + data);
    }

    void picture()
    {
        m_next += 2;
        const int bytesPerLine = takeWord();
        const int height = takeWord();
        // Widened before multiplying, because two words near 65535 would overflow an int. With 48
        // bytes a line and 100 lines, 4800 bytes are skipped and the note says 384x100.
        m_next += qsizetype(bytesPerLine) * height;
        note(QString("picture %1x%2").arg(bytesPerLine * 8).arg(height));
    }

    /// The paper fed to reach the blade is left out of the text.
    void cut()
    {
        finishLine();
        // Searches from the end for the last line with content; `base()` points just after it.
        // "Total" and two empty lines become "Total" and "[cut]". If all lines are empty, all go.
        const auto content = std::find_if(m_lines.rbegin(), m_lines.rend(),
                                          [](const auto& line) { return !line.isEmpty(); });
        m_lines.erase(content.base(), m_lines.end());
        ++m_job.cuts;
        note("cut");
    }

    void put(const QString& character, int cells)
    {
        // A two-cell character at 12 dots and double width takes 48 dots.
        const int dots = cells * m_cellDots * m_style.width;
        // A character that ends exactly at the edge still fits; one that would pass it moves to
        // the next line whole.
        if (m_position + dots > lineDots)
            newLine();
        // The test for an empty line must come first, as `back()` needs an element.
        if (m_line.empty() || m_line.back().style != m_style || m_position != m_runEnd)
            m_line.push_back({.style = m_style, .position = m_position});
        m_line.back().text += character;
        // Assigns from the right: the position advances, then the run's end follows it.
        m_runEnd = m_position += dots;
    }

    // Ends the line in progress first, so the event stands below the text that came before it.
    void note(const QString& event)
    {
        finishLine();
        m_lines << '[' + event + ']';
    }

    void finishLine()
    {
        // Without this test, a note after a finished line would add a blank one.
        if (!m_line.empty())
            newLine();
    }

    void newLine()
    {
        QString line;
        // Turns dots into the nearest column: position 288 at 12 dots is (288 + 6) / 12 = 24.
        // `leftJustified` pads up to there and never cuts text.
        for (const PrintRun& run : m_line)
            line = line.leftJustified((run.position + m_cellDots / 2) / m_cellDots) + run.text;
        if (!m_line.empty()) {
            const PrintStyle& style = m_line.front().style;
            // The first run's alignment holds for the whole line. "TOTAL" centred leaves 48 - 5 =
            // 43 columns, so 21 spaces go before it.
            const qsizetype spare = lineDots / m_cellDots - line.size();
            line.prepend(QString(style.right ? spare : style.centred ? spare / 2 : 0, ' '));
        }
        // A line of spaces becomes empty, which lets `cut` drop it.
        while (line.endsWith(' '))
            line.chop(1);
        m_lines << line;
        m_job.runs.insert(m_job.runs.end(), m_line.begin(), m_line.end());
        m_line.clear();
        m_position = 0;
    }

    PrintJob m_job;
    qsizetype m_next = 0;
    QStringList m_lines;
    std::vector<PrintRun> m_line;
    PrintStyle m_style;
    int m_position = 0;
    // Where the last character put on the line ended, in dots.
    int m_runEnd = 0;
    int m_cellDots = 12;
    bool m_chinese = false;
};

} // namespace

PrintJob PrintJob::decode(const QByteArray& bytes)
{
    return Decoder(bytes).run();
}

QString PrintJob::styleOf(const QString& part) const
{
    // The text must lie within one run; text that spans a change of style is not found.
    const auto run =
        std::ranges::find_if(runs, [&](const PrintRun& each) { return each.text.contains(part); });
    if (run == runs.end())
        return {};
    const PrintStyle& style = run->style;
    QString words;
    // Each word brings its own space, so a plain run gives the size alone.
    for (const auto& [isSet, word] : {std::pair{style.bold, "bold "},
                                      {style.reverse, "reverse "},
                                      {style.underline, "underline "},
                                      {style.centred, "centre "},
                                      {style.right, "right "}}) {
        if (isSet)
            words += word;
    }
    return words + QString("%1x%2").arg(style.height).arg(style.width);
}

} // namespace vanu::sandbox

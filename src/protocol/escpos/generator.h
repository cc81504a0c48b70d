// Builds the ESC/POS bytes of one printout for 80 mm paper.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

class QImage;

namespace vanu::escpos {

enum class Align { Left, Centre, Right };
enum class Font { A, B };

/// Multiples of the font's size, each from 1 to 8.
struct Size {
    int height = 1;
    int width = 1;

    bool operator==(const Size&) const = default;
};

struct Style {
    bool bold = false;
    bool reverse = false;
    bool underline = false;
    Align align = Align::Left;
    Size size;
};

struct Column {
    /// In twelfths of the paper. The widths of a row add up to 12.
    int width;
    QString text;
    Style style;
};

enum class Symbology { Codabar, UpcA };

struct BarcodeOptions {
    /// Of one bar, in dots. One that no printer can draw becomes the narrowest.
    std::optional<int> width;
    /// In dots. One too low to scan is raised.
    std::optional<int> height;
    bool textBelow = false;
    Align align = Align::Centre;
};

/// The bytes that a printer takes for CODABAR: the data between the start and stop letters A to D
/// (or a to d) that it gives, or between "A" and "A" when it gives none, as readers find nothing
/// without them. Nothing for letters of two cases, and for any character CODABAR lacks.
[[nodiscard]] std::optional<QByteArray> codabarData(const QString& data);

/// 11 digits, for which the printer adds the check digit, or 12 whose last is the right check
/// digit; else nothing, as a printer prints nothing for a wrong one.
[[nodiscard]] std::optional<QByteArray> upcAData(const QString& data);

struct GeneratorOptions {
    /// Dots between the columns of a row.
    int columnGap = 5;
    /// Whether text lines may hold Chinese. Columns always may.
    bool chinese = false;
};

/// Remembers the style it sent last and sends only changes, so a printout has one generator.
/// Whatever a text holds, it cannot reach the printer as a command.
class Generator {
public:
    explicit Generator(GeneratorOptions options = {}) : m_options(options) {}

    [[nodiscard]] const QByteArray& bytes() const { return m_bytes; }

    /// One line, or several when the text holds line feeds.
    void text(const QString& text, const Style& style = {});
    /// A text too long for its column goes on below, broken between words where it can be.
    void row(const std::vector<Column>& columns);
    /// Across the paper unless a length is given.
    void rule(QChar character = u'-', std::optional<int> length = {});
    /// Centred, one dot per pixel. Transparent pixels are paper.
    void image(const QImage& picture);
    /// False, and nothing is added, when the symbology cannot hold the data.
    [[nodiscard]] bool barcode(Symbology symbology, const QString& data,
                               const BarcodeOptions& options = {});

    void setStyle(const Style& style);
    void setGlobalFont(Font font);
    /// Centres what follows, whatever was sent before.
    void centre();

    void emptyLines(int count);
    void feed(int lines);
    void cut();
    void beep(int count);
    void drawer();
    /// Brings the printer to the style that a new generator assumes.
    void reset();
    /// Sends the bytes as they are, after leaving Chinese mode.
    void rawBytes(const QByteArray& bytes);

private:
    void command(std::initializer_list<int> values);
    void moveTo(int dot);
    void write(const QString& printableText);
    [[nodiscard]] int cellDots() const;

    GeneratorOptions m_options;
    QByteArray m_bytes;
    Style m_style;
    Font m_font = Font::A;
};

} // namespace vanu::escpos

// What a receipt printer with 48 columns makes of a stream of ESC/POS bytes.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace vanu::sandbox {

struct PrintStyle {
    bool bold = false;
    bool reverse = false;
    bool underline = false;
    bool centred = false;
    bool right = false;
    int height = 1;
    int width = 1;

    bool operator==(const PrintStyle&) const = default;
};

/// Characters printed side by side in one style.
struct PrintRun {
    QString text;
    PrintStyle style;
    /// Dots from the start of the line.
    int position = 0;
};

struct PrintJob {
    QByteArray bytes;
    /// The paper. Enlarged characters take one column; pictures, cuts and the like stand in square
    /// brackets on a line of their own, and so does any command that the printer does not know.
    QString text;
    std::vector<PrintRun> runs;
    int cuts = 0;
    int drawerKicks = 0;

    [[nodiscard]] static PrintJob decode(const QByteArray& bytes);

    /// Such as "bold centre 2x1" (height by width) or "1x1", for the first run with that text in
    /// it. Empty when there is none.
    [[nodiscard]] QString styleOf(const QString& part) const;
};

} // namespace vanu::sandbox

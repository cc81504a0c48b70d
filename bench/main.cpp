// Measures the terminal and its floors, prints the table and writes bench.json beside itself.
// Arguments name the rows to measure; without any, it measures all.

#include "measures.h"
#include "support/manual_clock.h"
#include "support/paths.h"
#include "support/recording_speaker.h"
#include "till.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>

namespace {

using namespace vanu;
using namespace vanu::bench;

struct Row {
    const char* name;
    const char* unit;
    double mostRatio;
    Reading (*measure)(Shops&);
};

constexpr Row rows[] = {
    {"cold_start", "ms", 4, coldStart},
    {"open_ordering", "ms", 15, openOrdering},
    {"tap_to_paint", "ms", 4, tapToPaint},
    {"search", "ms", 5, search},
    {"send_ticket", "ms", 5, sendTicket},
    {"down_sync", "ms", 2, downSync},
    {"growth", "ms", 1.5, growth},
    {"memory", "MB", 4, memory},
    {"memory_drift", "MB", 1.1, memoryDrift},
};

std::vector<Row> rowsNamed(const QStringList& names)
{
    std::vector<Row> chosen;
    std::ranges::copy_if(rows, std::back_inserter(chosen), [&](const Row& row) {
        return names.isEmpty() || names.contains(row.name);
    });
    require(std::ssize(chosen) >= names.size(), "Not all of these are rows: " + names.join(' '));
    return chosen;
}

Json measure(const Row& row, Shops& shops)
{
    const auto [ours, floor, note] = row.measure(shops);
    const double ratio = ours / floor;
    std::printf("%-14s %9.3f %9.3f  %-4s %6.2f %8g  %-6s  %s\n", row.name, ours, floor, row.unit,
                ratio, row.mostRatio, ratio <= row.mostRatio ? "holds" : "MISSED",
                qUtf8Printable(note));
    std::fflush(stdout);
    return {{"ours", ours}, {"floor", floor}, {"unit", row.unit}, {"ratio", ratio}};
}

void measureAll(const std::vector<Row>& chosen)
{
    // Beside the programs, since the system's temporary folder may not be on a disk.
    const QTemporaryDir folder(test::buildPath("bench-XXXXXX"));
    Shops shops{{folder.filePath("cafe"), {}}, {folder.filePath("big"), bigShopSize}};

    std::printf("%-14s %9s %9s  %-4s %6s %8s\n", "", "ours", "floor", "unit", "ratio", "at most");
    Json results;
    for (const Row& row : chosen)
        results[row.name] = measure(row, shops);
    std::ofstream file(test::buildPath("bench.json").toStdString());
    file << results.dump(2) << std::endl;
    require(file.good(), "Cannot write bench.json");
}

} // namespace

int main(int argc, char** argv)
{
    const QTemporaryDir runtimeFolder;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
    qputenv("QT_LOGGING_RULES", "vanu.*.info=false;default.warning=false");
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);

    // The stored sales must be recent to build/vanu too, which reads the system's clock.
    test::ManualClock clock;
    clock.setTime(QDateTime::currentDateTime());
    const test::RecordingSpeaker speaker;
    try {
        if (arguments.value(0) == "--sell")
            sellOnRequest(arguments.value(1));
        else
            measureAll(rowsNamed(arguments));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vanu-bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}

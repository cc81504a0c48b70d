// Measures the terminal and its floors, prints the table and writes bench.json beside itself.
// Arguments name the rows to measure; without any, it measures all.

#include "measures.h"
#include "support/manual_clock.h"
#include "support/paths.h"
#include "support/recording_speaker.h"
#include "till.h"

#include <QApplication>
#include <QTemporaryDir>

#include <unistd.h>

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

template <Reading (*measure)(Shop&), Shop& (Shops::*shop)()>
Reading in(Shops& shops)
{
    return measure((shops.*shop)());
}

constexpr Row rows[] = {
    {"cold_start", "ms", 4, in<coldStart, &Shops::big>},
    {"open_ordering", "ms", 15, in<openOrdering, &Shops::big>},
    {"tap_to_paint", "ms", 4, in<tapToPaint, &Shops::big>},
    {"search", "ms", 5, in<search, &Shops::big>},
    {"send_ticket", "ms", 5, in<sendTicket, &Shops::big>},
    {"down_sync", "ms", 2, in<downSync, &Shops::big>},
    {"growth", "ms", 1.5, [](Shops& shops) { return growth(shops.big(), shops.cafe()); }},
    {"memory", "MB", 4, in<memory, &Shops::big>},
    {"report", "ms", 4, in<report, &Shops::big>},
    {"kitchen_display", "ms", 6, in<kitchenDisplay, &Shops::big>},
    {"kiosk_menu", "ms", 5, in<kioskMenu, &Shops::big>},
    {"settings_search", "ms", 4, in<settingsSearch, &Shops::big>},
    {"relay_queue", "ms", 3, in<relayQueue, &Shops::big>},
    // Last of the big shop's rows: its thousand sales of today would be on the kitchen display
    // and in the report of the rows after it.
    {"memory_drift", "MB", 1.1, in<memoryDrift, &Shops::big>},
    {"huge_cold_start", "ms", 4, in<coldStart, &Shops::huge>},
    {"huge_open_ordering", "ms", 15, in<openOrdering, &Shops::huge>},
    {"huge_tap_to_paint", "ms", 4, in<tapToPaint, &Shops::huge>},
    {"huge_search", "ms", 5, in<search, &Shops::huge>},
    {"huge_down_sync", "ms", 2, in<downSync, &Shops::huge>},
    {"huge_growth", "ms", 1.5, [](Shops& shops) { return growth(shops.huge(), shops.cafe()); }},
    {"huge_memory", "MB", 8, in<memory, &Shops::huge>},
    {"huge_sync_memory", "MB", 3, in<downSyncMemory, &Shops::huge>},
    {"huge_resend_taps", "ms", 4, in<tapsDuringResend, &Shops::huge>},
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
    // What the rows before wrote is on the disk before this one times anything.
    ::sync();
    const auto [ours, floor, note] = row.measure(shops);
    const double ratio = ours / floor;
    std::printf("%-18s %9.3f %9.3f  %-4s %6.2f %8g  %-6s  %s\n", row.name, ours, floor, row.unit,
                ratio, row.mostRatio, ratio <= row.mostRatio ? "holds" : "MISSED",
                qUtf8Printable(note));
    std::fflush(stdout);
    return {{"ours", ours}, {"floor", floor}, {"unit", row.unit}, {"ratio", ratio}};
}

void measureAll(const std::vector<Row>& chosen)
{
    // Beside the programs, since the system's temporary folder may not be on a disk.
    const QTemporaryDir folder(test::buildPath("bench-XXXXXX"));
    Shops shops(folder.path());

    std::printf("%-18s %9s %9s  %-4s %6s %8s\n", "", "ours", "floor", "unit", "ratio", "at most");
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

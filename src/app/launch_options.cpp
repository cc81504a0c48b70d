/*
 * Turns the command line into a LaunchOptions value. parse() declares the options, lets Qt read
 * the arguments, and then fills in defaults for those not given.
 */
#include "app/launch_options.h"

#include "base/error_report.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>

namespace vanu {
namespace {

QSize parseSize(const QString& text)
{
    // Each side takes three or four digits without a leading zero, so 100 to 9999: "1366x768"
    // passes, "99x768" and "0800x600" do not. The anchors reject extra text, and toInt() below
    // cannot fail.
    const auto match = QRegularExpression(R"(^([1-9]\d{2,3})x([1-9]\d{2,3})$)").match(text);
    if (!match.hasMatch())
        throw Error("--window takes a size such as 1366x768, not \"" + text + '"');
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

} // namespace

LaunchOptions LaunchOptions::parse(const QStringList& arguments)
{
    const QCommandLineOption dataDir("data-dir", "Keep all folders under DIR.", "DIR");
    const QCommandLineOption deployment(
        "deployment",
        "The service addresses and keys. By default deployment.json in the data folder.", "FILE");
    const QCommandLineOption window("window", "Open a window in place of full screen.", "WxH");
    const QCommandLineOption customerDisplay(
        "customer-display",
        "Show the cart of a paired till to its customers, in place of selling.");

    QCommandLineParser parser;
    parser.setApplicationDescription("A point-of-sale terminal.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({dataDir, deployment, window, customerDisplay});
    // An unknown option also ends the process here, with a message from Qt.
    parser.process(arguments);

    LaunchOptions options;
    options.customerDisplay = parser.isSet(customerDisplay);
    if (parser.isSet(window))
        options.windowSize = parseSize(parser.value(window));
    options.folders =
        parser.isSet(dataDir) ? Folders::under(parser.value(dataDir)) : Folders::standard();
    // The default path is built from options.folders, so the folders must be settled first;
    // --data-dir therefore moves the deployment file too, unless --deployment names one.
    options.deploymentFile =
        parser.isSet(deployment)
            ? parser.value(deployment)
            : QDir(options.folders.applicationSupport).filePath("deployment.json");
    return options;
}

} // namespace vanu

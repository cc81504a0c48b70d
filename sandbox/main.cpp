// Runs the practice shop until it is stopped.

#include "base/number_text.h"
#include "sandbox/practice_shop.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

#include <iostream>

using namespace vanu;
using namespace vanu::sandbox;

namespace {

void say(const QString& text)
{
    // endl flushes each line, so the text shows at once even when the output goes to a pipe or a
    // file.
    std::cout << text.toStdString() << std::endl;
}

// A missing "dir", a product count that is no number or a malformed relay ends the process here:
// showHelp(2) prints the help and exits without returning. That is why products can be
// dereferenced below without another test.
ShopOptions readOptions()
{
    QCommandLineParser parser;
    parser.setApplicationDescription("A practice shop for the Vanu terminal to run against.");
    parser.addHelpOption();
    parser.addOptions({
        {"dir", "Keep the shop's data and deployment.json in DIR.", "DIR"},
        {"shop", "Serve the JSON files in FOLDER, not the built-in café.", "FOLDER", cafe::folder},
        {"products", "Pad the menu to N products.", "N", "0"},
        {"terminal", "Add a terminal named NAME unless the shop has one, as for a kitchen display.",
         "NAME"},
        {"relay",
         "Let the terminal named NAME relay its sales to the other terminals given so, at "
         "ADDRESS: it switches Local Sync on and lists them.",
         "NAME=ADDRESS"},
        {"shop-wide-numbers",
         "Number every terminal's tickets from the shop's one counter, as a shop of several "
         "terminals does."},
    });
    parser.process(QCoreApplication::arguments());

    const std::optional<int> products = parseInt(parser.value("products"));
    if (!parser.isSet("dir") || !products)
        parser.showHelp(2);
    std::map<QString, QString> relayAddresses;
    for (const QString& terminal : parser.values("relay")) {
        // Splitting at the last '=' lets a terminal's name contain one: "A=B=host" gives the name
        // "A=B" and the address "host". A result of -1 means there is no '=' and 0 means an empty
        // name; both are refused.
        const qsizetype equals = terminal.lastIndexOf('=');
        if (equals <= 0)
            parser.showHelp(2);
        relayAddresses[terminal.left(equals)] = terminal.mid(equals + 1);
    }
    return {.directory = parser.value("dir"),
            .folder = parser.value("shop"),
            .products = *products,
            .terminals = parser.values("terminal"),
            .console = say,
            .shopWideNumbers = parser.isSet("shop-wide-numbers"),
            .relayAddresses = std::move(relayAddresses)};
}

void introduce(const BackOffice& office)
{
    const auto text = [](const Json& row, const char* key) { return textOf(member(row, key)); };
    for (const Json& account : office.rows("account")) {
        say("The practice shop is open: " + text(account, "name"));
        say("  E-mail    " + text(account, "email"));
        say("  Password  " + text(account, "password"));
    }
    for (const Json& staff : office.rows("staff")) {
        // The role goes through text to an int, so the lookup by "id" is made with a JSON number
        // however the staff row holds it.
        const Json role = office.find("role", "id", text(staff, "role").toInt());
        // Shorter PINs get leading zeros, so 42 is shown as 0042.
        say(QString("  PIN       %1  %2 (%3)")
                .arg(text(staff, "pin").rightJustified(4, '0'), text(staff, "name"),
                     text(role, "name")));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    try {
        const ShopOptions options = readOptions();
        // The folder has to exist before the lock file can be created in it.
        QDir().mkpath(options.directory);
        // Declared before the shop, so it is destroyed after it: the folder stays locked until the
        // shop has gone.
        QLockFile lock(QDir(options.directory).filePath("shop.lock"));
        // With 0 a lock never goes stale by age alone. The default of 30 seconds would let a
        // second run take over the lock of a shop that has merely been open for longer.
        lock.setStaleLockTime(0);
        if (!lock.tryLock() && lock.error() == QLockFile::LockFailedError)
            throw Error("A practice shop is already running in " + options.directory);

        PracticeShop shop(options);
        // Something for the customer display to show before anyone has uploaded a picture.
        for (int number = 0; number < 3; ++number)
            shop.secondService().addCafePicture(number);
        introduce(shop.backOffice());
        say("  Online orders: curl -X POST '" + shop.orderingControl().url("/place")
            + "?type=DELIVERY'");
        return QCoreApplication::exec();
    } catch (const std::exception& error) {
        std::cerr << "vanu-sandbox: " << error.what() << '\n';
        return 1;
    }
}

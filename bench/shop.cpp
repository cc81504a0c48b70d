#include "shop.h"

#include "data/database_controller.h"
#include "data/edit_stamp.h"
#include "model/sizes_object.h"
#include "sandbox/json_file.h"
#include "services/backoffice/sync_controller.h"
#include "support/event_loop.h"
#include "support/manual_clock.h"
#include "support/paths.h"
#include "till.h"

#include <QDir>

#include <unistd.h>

#include <filesystem>
#include <random>

namespace vanu::bench {
namespace {

/// Raise it whenever a change below makes other shops, so that the cached ones are made again.
constexpr int generatorVersion = 3;
/// Each commit holds that many sales, and the back office is sent them before the next.
constexpr int salesInTurn = 2'000;

sandbox::ShopOptions optionsOf(const QString& folder, const ShopSize& size)
{
    return {.directory = folder, .products = size.products, .categories = size.categories};
}

/// Sales of five lines over the whole menu, its sizes, the payment types, the tables and the nine
/// days that a terminal keeps, each made by the data layer at the time of the sale.
class SaleMaker {
public:
    explicit SaleMaker(DatabaseController& db)
        : m_db(db),
          m_products(db.box<ProductObject>().all()),
          m_payments(db.payments().getAllPaymentType())
    {
        for (const SizesObject& size : db.box<SizesObject>().all())
            m_sizes[size.productId].push_back(size);
        require(!m_products.empty() && !m_payments.empty(), "The shop has no menu to sell");
    }

    /// The `number`th of `count` sales, the last of which is made now.
    void sell(int number, int count)
    {
        constexpr Milliseconds period = std::chrono::days(9);
        const QDateTime now = Clock::now();
        auto& clock = dynamic_cast<test::ManualClock&>(Clock::current());
        clock.setTime(now.addMSecs(-period.count() * (count - number) / count));

        const Author author = Author::current();
        NewTicket draft{.ticketType = pick(2) == 0 ? orderTypes::dining : orderTypes::takeout,
                        .ticketStatus = ticketStatuses::unpaid,
                        .createBy = author.staffId,
                        .terminalId = author.terminalId,
                        .userId = author.userId};
        if (draft.ticketType == orderTypes::dining)
            draft.tableId = 1 + pick(9);
        for (int line = 0; line < 5; ++line)
            draft.orders.push_back(lineOf(m_products[pick(m_products.size())]));
        draft.subtotal = subtotalOf(draft.orders);
        const QString key = QString("B%1T%2").arg(author.terminalId).arg(number);
        draft.ticketId = key;
        draft.shortId = '#' + QString::number(number);
        const double total = draft.subtotal;

        Task<std::optional<QString>> creation = m_db.tickets().createTicket(std::move(draft));
        require(creation.isReady(), "The sale was not stored at once");
        require(test::finish(std::move(creation)).has_value(), "The sale was refused");
        pay(key, total);
        clock.setTime(now);
    }

private:
    std::size_t pick(std::size_t count)
    {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(m_random);
    }

    OrderModel lineOf(const ProductObject& product)
    {
        OrderModel line{.count = static_cast<double>(1 + pick(3)),
                        .tempRate = product.salePrice,
                        .menu = product};
        if (const auto sizes = m_sizes.find(product.id); sizes != m_sizes.end()) {
            const SizesObject& size = sizes->second[pick(sizes->second.size())];
            line.sizeId = size.id;
            line.size = size.sizeName;
            line.tempRate = size.sizeAmount;
        }
        return line;
    }

    /// In one payment, or a part in cash and the rest by another.
    void pay(const QString& ticketId, double total)
    {
        const QString first = m_payments[pick(m_payments.size())].name;
        const double part = pick(4) == 0 ? std::floor(total / 2) : total;
        const auto payment = [&](const QString& name, double amount, const QString& status) {
            m_db.payments().updateTicketPayment({.ticketId = ticketId,
                                                 .ticketStatus = status,
                                                 .subtotal = total,
                                                 .amount = amount,
                                                 .name = name});
        };
        if (part < total && part > 0) {
            payment(paymentNames::cash, part, ticketStatuses::unpaid);
            payment(first, total - part, ticketStatuses::paid);
        } else {
            payment(first, total, ticketStatuses::paid);
        }
    }

    DatabaseController& m_db;
    std::mt19937 m_random{23};
    std::vector<ProductObject> m_products;
    std::vector<PaymentTypeObject> m_payments;
    std::map<qint64, std::vector<SizesObject>> m_sizes;
};

void makeShop(const QString& folder, const ShopSize& size)
{
    sandbox::PracticeShop practice(optionsOf(folder, size));
    // So that each tap of a product adds a line, and a table opens without a question.
    practice.backOffice().setPreference("MERGE_ORDER", false);
    practice.backOffice().setPreference("DISABLE_TABLE_COVER", true);

    Till till(folder);
    till.startOrder("Table 1", 5);
    till.screen.tap("$50");
    till.screen.tap("Close");
    till.catchUp();
    SaleMaker maker(Till::db());
    for (int first = 1; first < size.tickets; first += salesInTurn) {
        Till::db().transaction([&] {
            for (int number = first; number < std::min(first + salesInTurn, size.tickets); ++number)
                maker.sell(number, size.tickets);
        });
        till.catchUp();
    }
    for (int table = 1; table <= 4; ++table) {
        till.startOrder(QString("Table %1").arg(table), 5);
        till.screen.tap("Send");
        till.catchUp();
    }
    // As a terminal that has traded for days has: the back office's copy of its sales.
    require(test::finish(Registry::find<SyncController>().totalDownSync()) == SyncOutcome::Done,
            "The sales did not come down");
}

Json stampOf(const ShopSize& size)
{
    return {{"generator", generatorVersion},
            {"products", size.products},
            {"categories", size.categories},
            {"tickets", size.tickets},
            {"day", Clock::now().date().toString(Qt::ISODate)}};
}

/// The shop's cached folder, made first if need be.
QString cached(const ShopSize& size)
{
    const QString folder = test::buildPath("bench-shops/" + size.name);
    const QString stampFile = folder + "/made.json";
    if (QFile::exists(stampFile) && sandbox::readJsonFile(stampFile) == stampOf(size))
        return folder;

    std::printf("Making the shop in %s\n", qUtf8Printable(folder));
    std::fflush(stdout);
    const QString making = folder + ".new";
    QDir(making).removeRecursively();
    makeShop(making, size);
    QDir(folder).removeRecursively();
    require(QDir().rename(making, folder), "Cannot keep the shop in " + folder);
    sandbox::writeJsonFile(stampFile, stampOf(size));
    return folder;
}

QString copyOfCached(const QString& folder, const ShopSize& size)
{
    std::filesystem::copy(cached(size).toStdString(), folder.toStdString(),
                          std::filesystem::copy_options::recursive);
    // The copy's gigabyte would otherwise go to the disk while a row times its commits.
    ::sync();
    return folder;
}

} // namespace

Shop::Shop(const QString& folder, const ShopSize& size)
    : m_size(size), m_folder(copyOfCached(folder, size)), m_practice(optionsOf(m_folder, size))
{}

} // namespace vanu::bench

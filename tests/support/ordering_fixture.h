// The café's terminal, with ways to read what the ordering screen shows and stores.
#pragma once

#include "screens/shared/routes.h"
#include "support/app_fixture.h"

namespace vanu::test {

// Drives the screen by the labels a user sees, and hands out the kitchen's printouts one at a
// time.
class OrderingFixture : public AppFixture {
protected:
    using AppFixture::AppFixture;

    void openTable(const QString& table, const QString& guests = "2")
    {
        screen.tap(table);
        screen.tapKeys(guests);
        screen.tap("Ok");
    }

    void add(const QString& category, const QString& product)
    {
        screen.tap(category, "Categories");
        screen.tap(product, "Products");
    }

    void enterNumber(const QString& keys)
    {
        screen.tapKeys(keys);
        screen.tap("Ok");
    }

    void selectLine(const QString& title) { screen.tap(title, "Order lines"); }
    [[nodiscard]] QString lines() const { return screen.text("Order lines"); }
    // Trimmed, so that a test compares the amount without the space around it.
    [[nodiscard]] QString total() const { return screen.text("Amount due").trimmed(); }

    [[nodiscard]] static bool isOrdering()
    {
        return navigator().currentRouteName() == OrderRoute::name;
    }
    [[nodiscard]] static std::vector<TicketsObject> tickets()
    {
        return db().box<TicketsObject>().all();
    }

    /// Waits for the kitchen's next printout.
    [[nodiscard]] QString nextKitchenPrint()
    {
        // Compares with the count already read, so a printout that came before this call counts
        // too, as long as no test has read it.
        if (!runUntil([this] { return shop.kitchenPrinter().printouts().size() > m_printsRead; }))
            throw Error("The kitchen got no printout");
        // With none read yet this gives printout 0 and leaves the count at 1, so the next call
        // needs a second printout.
        return shop.kitchenPrinter().printouts()[m_printsRead++];
    }

private:
    qsizetype m_printsRead = 0;
};

} // namespace vanu::test

/*
 * Tests the layout check itself, by showing it widgets with known faults and then sound ones. Each
 * set is laid out on a real page in the window, and the check returns its findings as text. The
 * faulty cases run one by one, so that a missed fault can be told by its description.
 */
#include "support/window_fixture.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/list_view.h"

#include <QLabel>

#include <gmock/gmock.h>

namespace vanu::test {
namespace {

using namespace ui;

class ScreenCheck : public WindowFixture<> {
protected:
    /// What the check finds on a page of these widgets, at the kiosk's targets.
    QStringList faultsOf(const std::vector<Item>& items)
    {
        auto page = std::make_unique<Page>();
        page->setLayout(column(items, {.around = padding}));
        window.open(std::move(page));
        screen.expectTargetsOf(64);
        return screen.layoutFaults();
    }

    static ListOf<QString>* tiles(int height)
    {
        // Three names in three columns make a single row, so the height of an item alone decides
        // whether a tile is large enough.
        auto* list = new ListOf<QString>({.name = "Tiles", .itemHeight = height, .columns = 3},
                                         {[](const QString& text) { return text; },
                                          [](QPainter& painter, const QString&, const Cell& cell) {
                                              paintCard(painter, cell);
                                          }});
        list->setItems({"Coffee", "Tea", "Juice"});
        list->onTap([](const QString&, int) {});
        return list;
    }
};

TEST_F(ScreenCheck, FindsWhatAPersonWouldWinceAt)
{
    const auto narrow = [](QWidget* widget, int width) {
        widget->setFixedWidth(width);
        return widget;
    };
    // At 220 px the title wraps onto more lines than 32 px can hold.
    const auto lowTitle = [] {
        Label* title = paragraph("Please Choose Your Payment Method.", text::title);
        title->setFixedSize(220, 32);
        return title;
    };
    const auto wide = [] {
        // The height meets the 64 px target, which leaves the width as the fault.
        Button* pay = button({.text = "Pay", .height = 64}, {});
        pay->setMinimumWidth(3000);
        return pay;
    };
    // The widgets are built by functions, so each one is made only when its own case puts it on a
    // page.
    const std::vector<std::tuple<const char*, std::function<QWidget*()>, const char*>> cases{
        {"a kiosk button of the till's size", [] { return button({.text = "Pay"}, {}); },
         "smaller than 64 px: Pay"},
        {"a price label too narrow for its price",
         [&] { return narrow(label("$1,234.50", text::title), 40); }, "cut with \"…\": $1,234.50"},
        {"a plain label that clips its price", [&] { return narrow(new QLabel("$1,234.50"), 30); },
         "text cut: "},
        {"a button wider than its page", wide, "outside its page: \"Pay\""},
        {"a wrapped title lower than its text", lowTitle, "text cut: wrapped onto"},
        {"list tiles lower than a fingertip", [] { return tiles(48); },
         "smaller than 64 px: Coffee"},
    };
    for (const auto& [what, build, fault] : cases) {
        const QStringList found = faultsOf({build()});
        // Looks for a part of the findings, so other faults on the same page do not matter here.
        EXPECT_THAT(found.join('\n').toStdString(), testing::HasSubstr(fault)) << what;
    }

    // The same widgets, each with the room it needs.
    Label* title = paragraph("Please Choose Your Payment Method.", text::title);
    // As narrow as before, but with its height left free to follow the text.
    title->setFixedWidth(220);
    EXPECT_THAT(faultsOf({button({.text = "Pay", .height = 64}, {}),
                          label("$1,234.50", text::title), title, grow(tiles(64))}),
                testing::IsEmpty());
}

} // namespace
} // namespace vanu::test

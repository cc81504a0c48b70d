// The landing screen's choice as a customer meets it: where the finger goes, and what can be read.
#include "base/error_report.h"
#include "kiosk/kiosk_fixture.h"
#include "ui/navigator.h"
#include "ui/theme.h"
#include "ui/view.h"

#include <QElapsedTimer>
#include <QLabel>

#include <map>

namespace vanu::test {
namespace {

class KioskLanding : public KioskFixture {
protected:
    /// Real time, for the slide between two pictures.
    static void pause(qint64 milliseconds)
    {
        QElapsedTimer timer;
        timer.start();
        std::ignore = waitUntil([&] { return timer.elapsed() > milliseconds; });
    }

    /// Of the colour that covers most of the widget, as the window shows it.
    static QRgb commonestColourOf(const QWidget& widget)
    {
        const QImage window = navigator().grab().toImage();
        const QRect area(widget.mapTo(&navigator(), QPoint()), widget.size());
        std::map<QRgb, int> counts;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                ++counts[window.pixel(x, y)];
        }
        return std::ranges::max_element(counts, {}, &std::pair<const QRgb, int>::second)->first;
    }

    /// As the guidelines for the web reckon it: 1 for the same, 21 for black on white.
    static double contrast(const QColor& one, const QColor& other)
    {
        const auto luminance = [](const QColor& colour) {
            const auto linear = [](double channel) {
                return channel <= 0.03928 ? channel / 12.92
                                          : std::pow((channel + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
                   + 0.0722 * linear(colour.blueF());
        };
        // Of values, not of the references that minmax gives for two temporaries.
        const auto [darker, lighter] = std::minmax({luminance(one), luminance(other)});
        return (lighter + 0.05) / (darker + 0.05);
    }

    /// Between the face of the named control and what lies just beside it, halfway up its sides.
    static double faceContrast(const QString& name)
    {
        settle();
        const QWidget* control = nullptr;
        for (const QWidget* widget : navigator().top()->findChildren<QWidget*>()) {
            if (widget->isVisible()
                && (widget->accessibleName() == name
                    || widget->property("text").toString() == name))
                control = widget;
        }
        if (!control)
            throw Error("No control is named " + name);
        const QImage window = navigator().grab().toImage();
        const QRect area(control->mapTo(&navigator(), QPoint()), control->size());
        const int middle = area.center().y();
        return std::min(contrast(window.pixelColor(area.left() + 3, middle),
                                 window.pixelColor(area.left() - 2, middle)),
                        contrast(window.pixelColor(area.right() - 3, middle),
                                 window.pixelColor(area.right() + 2, middle)));
    }

    static QLabel* labelReading(const QString& text)
    {
        for (QLabel* label : navigator().top()->findChildren<QLabel*>()) {
            if (label->text() == text && label->isVisible())
                return label;
        }
        return nullptr;
    }
};

TEST_F(KioskLanding, TheChoiceStaysWhereItIsAsThePicturesTurn)
{
    openKiosk();
    for (const QSize size : {QSize(1080, 1920), QSize(810, 1440), QSize(1920, 1080)}) {
        screen.resize(size.width(), size.height());
        screen.tapAt({size.width() / 2, size.height() - 100});
        ASSERT_TRUE(screen.shows("EAT IN"));
        const QPoint eatIn = screen.placeOf("EAT IN");
        const QPoint takeOut = screen.placeOf("TAKE OUT");
        // The next picture's headline is of other lengths.
        clock.advance(5s);
        pause(1400);
        EXPECT_EQ(screen.placeOf("EAT IN"), eatIn) << size.width();
        EXPECT_EQ(screen.placeOf("TAKE OUT"), takeOut) << size.width();
        clock.advance(6s);
    }
}

TEST_F(KioskLanding, TheQuestionReadsOnTheLightestPicture)
{
    // With no picture at all, the light theme's own background lies behind it.
    shop.backOffice().clear("kiosk_images");
    openTill(sandbox::cafe::managerPin, "Kiosk");
    screen.resize(1080, 1920);
    ASSERT_TRUE(runUntil([this] { return !screen.has("not getting internet"); }));
    ui::applyTheme(false);
    screen.tapAt({540, 1700});
    ASSERT_TRUE(screen.shows("HOW WOULD YOU LIKE YOUR ORDER ?"));
    QLabel* question = labelReading("HOW WOULD YOU LIKE YOUR ORDER ?");
    ASSERT_NE(question, nullptr);
    // Large bold letters read at 3 to 1.
    EXPECT_GE(contrast(ui::colour(ui::Tone::OnAlarm), commonestColourOf(*question)), 3.0);
}

TEST_F(KioskLanding, ThePagerKeysShowTheirFacesInEitherTheme)
{
    openKiosk();
    screen.tapAt({540, 1700});
    screen.tap("EAT IN");
    ASSERT_TRUE(screen.shows(" Enter Your "));
    // A face of its own, as the keys of the menu's search have; on the page's background they
    // had none in the light theme.
    for (const bool dark : {true, false}) {
        ui::applyTheme(dark);
        for (const char* key : {"Q", "5", "#"})
            EXPECT_GE(faceContrast(key), 1.08) << key << (dark ? " dark" : " light");
    }
}

} // namespace
} // namespace vanu::test

/*
 * Turns the shop's pictures behind the kiosk's first question and carries the answer into the
 * menu. Carousel paints and slides the pictures, and LandingScreen puts logo, headline and
 * question over them once loadImages() has finished. A tap goes to tapped(), which shows the
 * question or, with tables switched off, starts a take-away order at once; eatIn() and takeOut()
 * go on from the buttons. These paths share askPager(), whose empty outer result stops the order,
 * and end in openMenu(). A real change in showChoice() also reloads the pictures.
 */
#include "screens/kiosk/landing_screen.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "model/order_type.h"
#include "screens/kiosk/kiosk_home.h"
#include "screens/kiosk/kiosk_look.h"
#include "screens/shared/online_widget.h"
#include "screens/shared/pager_dialog_pop_up.h"
#include "screens/shared/photo_cache.h"
#include "services/backoffice/sync_controller.h"
#include "services/kiosk/kiosk_order.h"
#include "services/kiosk/kiosk_prefs.h"
#include "services/links/global_state_controller.h"
#include "services/printing/print_prefs.h"
#include "services/sync/sync.h"
#include "services/tables/table_prefs.h"
#include "store/pref_keys.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/navigator.h"
#include "ui/painting.h"
#include "ui/panel.h"
#include "ui/picture.h"

#include <QMouseEvent>
#include <QVariantAnimation>

namespace vanu {

using namespace ui;

/// The pictures, one at a time, turning every 5 seconds, with their headlines.
class Carousel : public QWidget {
public:
    // A slide runs a number from 0 to 1 in one second, and each step repaints. m_current moves
    // only when the slide has finished, so paintEvent() can take it as the outgoing picture for
    // the whole slide.
    Carousel()
    {
        m_slide.setDuration(1000);
        m_slide.setStartValue(0.0);
        m_slide.setEndValue(1.0);
        m_slide.setEasingCurve(QEasingCurve::InOutCubic);
        connect(&m_slide, &QVariantAnimation::valueChanged, this, [this] { update(); });
        connect(&m_slide, &QVariantAnimation::finished, this, [this] {
            m_current = next();
            showHeadline();
            update();
        });
    }

    /// Keeps the choice in one place, whatever the headline of the picture: a customer's finger
    /// is already on its way as the pictures turn.
    void holdInPlace(QWidget* choice)
    {
        choice->setParent(this);
        m_choice = choice;
        placeChoice();
    }

    // Starts over at the first picture, also when the same list is loaded again. With one picture
    // or none, no further slide is started.
    void setImages(std::vector<KioskImage> images)
    {
        m_images = std::move(images);
        m_current = 0;
        showHeadline();
        m_turn.stop();
        if (m_images.size() > 1)
            m_turn.startRepeating(5s, [this] { m_slide.start(); });
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), colour(Tone::Background));
        if (!m_images.empty()) {
            // After a slide the animation still holds its last value, 1, so the shift is taken
            // from it only while it runs.
            const double shift = m_slide.state() == QAbstractAnimation::Running
                                     ? m_slide.currentValue().toDouble()
                                     : 0;
            // At shift 0.25 on a screen 1080 wide, x is -270: the current picture has moved that
            // far out on the left, and the next one begins at 810, right at its edge.
            const int x = static_cast<int>(-shift * width());
            paintPage(painter, m_images[m_current], rect().translated(x, 0));
            if (shift > 0)
                paintPage(painter, m_images[next()], rect().translated(x + width(), 0));
        }
        // Darker at the top and the foot, where the logo and the buttons stand.
        QLinearGradient dim(0, 0, 0, height());
        dim.setStops({{0, QColor(0, 0, 0, 190)},
                      {0.3, QColor(0, 0, 0, 40)},
                      {0.7, QColor(0, 0, 0, 40)},
                      {1, QColor(0, 0, 0, 200)}});
        painter.fillRect(rect(), dim);
    }

private:
    [[nodiscard]] std::size_t next() const
    {
        // With a single picture this is the same one again: (0 + 1) % 1 is 0. The empty list is
        // handled apart because a remainder by 0 is undefined, and a slide can still finish after
        // setImages() has emptied the list.
        return m_images.empty() ? 0 : (m_current + 1) % m_images.size();
    }

    // Leaves the background showing when the path is missing, does not start with "http" or its
    // photo is null. The size asked for is in device pixels: 1080 wide at a ratio of 2 asks for
    // 2160.
    void paintPage(QPainter& painter, const KioskImage& image, const QRect& area)
    {
        const QString url = image.path.value_or("");
        if (url.startsWith("http")) {
            const qreal ratio = devicePixelRatioF();
            const QPixmap photo = Registry::find<PhotoCache>().photo(url, size() * ratio, this);
            // Cut to cover the screen, whatever the picture's shape.
            if (!photo.isNull()) {
                // The larger of the two possible scales wins: 1600 by 900 on a page of 1080 by
                // 1920 grows by 1920 / 900 to about 3413 by 1920, and centring it cuts the same
                // amount from both sides.
                const QSizeF shown = photo.deviceIndependentSize().scaled(
                    area.size(), Qt::KeepAspectRatioByExpanding);
                QRectF target(QPointF(), shown);
                target.moveCenter(QRectF(area).center());
                // During a slide two pages are drawn side by side, and without the clip the
                // overhang of one would cover the other. The restore lifts the clip again for the
                // gradient that paintEvent() draws over both.
                painter.save();
                painter.setClipRect(area);
                painter.drawPixmap(target, photo, photo.rect());
                painter.restore();
            }
        }
    }

    void showHeadline()
    {
        const Headline headline = m_images.empty() ? Headline{} : headlineOf(m_images[m_current]);
        m_first->setText(headline.first);
        m_second->setText(headline.second.value_or(""));
        m_first->setVisible(!headline.first.isEmpty());
        m_second->setVisible(headline.second.has_value());
        fitHeadline();
    }

    /// Smaller letters where a word of the headline would not fit across the screen.
    void fitHeadline()
    {
        // On a width of 1080, 1080 - 2 * (48 + 32) leaves 920. Each fit starts from the full sizes
        // of firstLine and secondLine, so letters made small for one long word grow back with the
        // next headline.
        const int across = width() - 2 * (headlineMargin + pageMargin);
        m_first->setTextStyle(fittedToWords(m_first->text(), firstLine, across));
        m_second->setTextStyle(fittedToWords(m_second->text(), secondLine, across));
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        fitHeadline();
        placeChoice();
    }

    /// In the middle of the screen, by the size of the screen alone.
    void placeChoice()
    {
        if (!m_choice)
            return;
        // The choice is outside the carousel's layout, so its place is worked out here: a screen
        // 810 wide gives it 778, one of 1080 the full 960 with 60 left on either side.
        const int across = std::min(choiceWidth, width() - 2 * choiceMargin);
        const int high = m_choice->hasHeightForWidth() ? m_choice->heightForWidth(across)
                                                       : m_choice->sizeHint().height();
        m_choice->setGeometry((width() - across) / 2, (height() - high) / 2, across, high);
        m_choice->raise();
    }

public:
    static constexpr TextStyle firstLine{75, QFont::Black, Tone::OnAlarm};
    static constexpr TextStyle secondLine{150, QFont::Black, Tone::OnAlarm};
    /// Around the page, and around the headline within it.
    static constexpr int pageMargin = 32;
    static constexpr int headlineMargin = 48;
    static constexpr int choiceMargin = 16;
    /// Room for the question on one line, where the screen has it.
    static constexpr int choiceWidth = 960;

    /// The headline's two lines, which the owner places.
    Label* m_first = label({}, firstLine);
    Label* m_second = paragraph({}, secondLine);

private:
    QWidget* m_choice = nullptr;
    std::vector<KioskImage> m_images;
    std::size_t m_current = 0;
    Timer m_turn;
    QVariantAnimation m_slide;
};

namespace {

constexpr char offlineText[] = "Looks like Kisok is not getting internet connection, \n Please try "
                               "restart the kisok or Check you internet Modem";
constexpr char waitingText[] = "Looks like Kisok is not getting internet connection \n, Please try "
                               "restart the kisok or Check you internet Modem";

QWidget* offlineCard()
{
    constexpr int width = 760;
    constexpr int around = 48;
    Label* text = paragraph(offlineText, kiosk::text::title, Qt::AlignHCenter);
    // Centred in the page, the card is given the height of its hint: room for every line.
    text->setMinimumHeight(text->heightForWidth(width - 2 * around));
    auto* card = new Panel(
        column({aligned(new IconLabel(Icon::WifiOff, Tone::Danger, 96), Qt::AlignHCenter), text},
               {.between = 24, .around = around}));
    card->setFixedWidth(width);
    auto* page = new QWidget;
    page->setLayout(column({stretch(), aligned(card, Qt::AlignHCenter), stretch()}));
    return page;
}

// The least width of 340 is chosen for two buttons in a row: with the gap of 32 and the panel's 24
// on each side they come to 760, and Carousel leaves the choice 778 of a screen 810 wide.
Button* choiceButton(const QString& text, Icon icon, Action action)
{
    Button* made = ui::button({.text = text,
                               .icon = icon,
                               .style = ButtonStyle::Primary,
                               .height = 260,
                               .textSize = 34,
                               .iconSize = 96,
                               .iconAbove = true},
                              std::move(action));
    // Two side by side on the narrowest kiosk screen, 810 wide.
    made->setMinimumWidth(340);
    return made;
}

bool pagerRuledOutBy(const QString& label)
{
    return label.toLower().contains("table");
}

} // namespace

// Splits at the first blank: "Order here now" gives "ORDER" and "HERE NOW", and a single word
// gives no second line. Malformed metadata, or a text that is not a string, ends as an empty first
// line without a second, and the carousel then hides both.
Headline headlineOf(const KioskImage& image)
{
    const std::optional<Json> metadata = parseJson(image.metadata.value_or("{}"));
    const Json& text = metadata && metadata->is_object() ? member(*metadata, "text") : Json();
    const QString headline =
        text.is_string() ? QString::fromStdString(text.get<std::string>()) : QString();
    const qsizetype blank = headline.indexOf(' ');
    if (blank < 0)
        return {headline.trimmed().toUpper(), std::nullopt};
    return {headline.left(blank).trimmed().toUpper(), headline.mid(blank + 1).trimmed().toUpper()};
}

LandingScreen::LandingScreen()
    : m_carousel(new Carousel),
      m_waiting(paragraph(waitingText, kiosk::text::title, Qt::AlignCenter))
{
    QWidget* logo = ui::logo(60);
    // The carousel is dark in both themes.
    for (QLabel* name : logo->findChildren<QLabel*>()) {
        if (auto* styled = dynamic_cast<Label*>(name))
            styled->setTone(Tone::OnAlarm);
    }
    auto* logoHold = new Button({.style = ButtonStyle::Flat, .name = "Logo", .height = 96}, {});
    logoHold->setLayout(row({stretch(), logo, stretch()}));
    logoHold->setMinimumWidth(360);
    // Sync is passed as a parameter, not captured: a coroutine keeps its parameters in its own
    // frame, while captures would die with the temporary lambda before the coroutine resumes.
    logoHold->setLongPressAction([] {
        // A full sync, for staff; it shows nothing.
        return [](Sync& sync) -> Task<> { co_await sync.sync(); }(Registry::find<Sync>());
    });

    Button* eatInButton = choiceButton("EAT IN", Icon::Restaurant, [this] { return eatIn(); });
    eatInButton->setVisible(Pref::get(prefs::enableTable));
    Button* takeOutButton =
        choiceButton("TAKE OUT", Icon::TakeoutDining, [this] { return takeOut(); });
    Label* heading =
        paragraph("HOW WOULD YOU LIKE YOUR ORDER ?", kiosk::text::headline, Qt::AlignHCenter);
    heading->setTextStyle(kiosk::text::headline.in(Tone::OnAlarm));
    // On a scrim of its own, so that the white question reads on the lightest of pictures.
    m_choice = new Panel(
        column({heading, row({stretch(), eatInButton, takeOutButton, stretch()}, {.between = 32})},
               {.between = 32, .around = 24}),
        Tone::Scrim);
    m_choice->hide();
    m_headline = group(column({m_carousel->m_first, m_carousel->m_second}, {.between = 0}));
    m_headline->setContentsMargins(Carousel::headlineMargin, 60, Carousel::headlineMargin, 0);
    m_carousel->setLayout(column({aligned(logoHold, Qt::AlignHCenter), m_headline, stretch()},
                                 {.between = 24, .around = Carousel::pageMargin}));
    m_carousel->holdInPlace(m_choice);
    m_carousel->hide();

    auto* content = new QWidget;
    content->setLayout(column({grow(m_carousel), grow(m_waiting)}, {.between = 0}));
    setLayout(column({grow(new OnlineWidget(content, offlineCard()))}, {.between = 0}));
}

void LandingScreen::opened()
{
    launch([this] { return loadImages(); });
    // A kiosk registered since the terminal started has not had the shop's kiosk colours yet.
    auto& state = Registry::find<GlobalStateController>();
    // Only an empty object counts as not fetched; data of another kind, null included, starts no
    // request.
    if (state.configurationData().is_object() && state.configurationData().empty())
        launch([&state] { return state.getConfigurationData(); });
}

void LandingScreen::revealed()
{
    showChoice(false);
}

Task<std::vector<KioskImage>> LandingScreen::getSelfKioskImages()
{
    // A reply counts even if its list is empty; the stored copy is used only when there is no
    // reply at all.
    if (std::optional<KioskImages> fetched =
            co_await Registry::find<SyncController>().kioskImages())
        co_return std::move(fetched->data);
    // Offline, the pictures of the last reply.
    try {
        if (const std::optional<Json> stored = parseJson(Pref::get(prefs::kioskImages)))
            co_return KioskImages::fromJson(*stored).data;
    } catch (const std::exception&) {
    }
    co_return std::vector<KioskImage>{};
}

Task<> LandingScreen::loadImages()
{
    std::vector<KioskImage> images = co_await getSelfKioskImages();
    if (isClosed())
        co_return;
    m_carousel->setImages(std::move(images));
    // Taps count from here on, even when the list is empty: the question can be asked over the
    // plain background.
    m_loaded = true;
    m_waiting->hide();
    m_carousel->show();
}

void LandingScreen::mouseReleaseEvent(QMouseEvent* event)
{
    Page::mouseReleaseEvent(event);
    if (m_loaded && event->button() == Qt::LeftButton)
        launch([this] { return tapped(); });
}

void LandingScreen::showChoice(bool shown)
{
    // Without this, each tap on a question already shown would load the pictures again.
    if (m_choice->isVisible() == shown)
        return;
    m_choice->setVisible(shown);
    // The question takes the headline's place while it is asked.
    m_headline->setVisible(!shown);
    launch([this] { return loadImages(); });
}

Task<> LandingScreen::tapped()
{
    if (Pref::get(prefs::enableTable)) {
        showChoice(true);
        auto& hide = m_hides.emplace_back(std::make_unique<Timer>());
        // With taps at 0 and 7 seconds, the first timer closes the question at 10 and the clear
        // drops the second, which would have fired at 17. Clearing comes last, since it destroys
        // the running timer as well.
        hide->startOnce(10s, [this] {
            showChoice(false);
            m_hides.clear();
        });
        co_return;
    }
    showChoice(false);
    const QString label = Pref::get(prefs::pagerLabel);
    const auto pager = co_await askPager(!pagerRuledOutBy(label));
    if (!pager)
        co_return;
    co_await openMenu({.orderType = orderTypes::kioskTakeout, .pagerNo = *pager}, false);
}

// Two levels keep two answers apart: an empty outer value means that the prompt was left and the
// order stops, an empty inner one that the order goes on without a pager.
Task<std::optional<std::optional<QString>>> LandingScreen::askPager(bool asked)
{
    // The empty inner value has to be spelled out here; std::nullopt would be taken for the outer
    // one and end the order.
    if (!asked || !Pref::get(prefs::pagerOnKiosk))
        co_return std::optional<QString>();
    std::optional<QString> number = co_await navigator().show<PagerDialogPopUp>(kiosk::target);
    if (!number)
        co_return std::nullopt;
    co_return std::optional<QString>(*number);
}

Task<> LandingScreen::eatIn()
{
    showChoice(false);
    DatabaseController& db = Registry::find<DatabaseController>();
    // A dine-in order from the kiosk goes to the first table of the first group; with no group or
    // no table nothing is opened.
    const std::vector<TableGroupObject> groups = db.setUp().getAllTableGroups();
    if (groups.empty())
        co_return;
    const std::vector<TableDataModel> tables = db.setUp().getTableDataModelByGroup(groups[0].id);
    if (tables.empty())
        co_return;
    // The pager label is not looked at here, so unlike with take-away a label with "table" in it
    // does not keep the prompt away.
    const auto pager = co_await askPager(true);
    if (!pager)
        co_return;
    co_await openMenu(
        {.orderType = orderTypes::kioskDineIn, .pagerNo = *pager, .tableId = tables[0].table.id},
        false);
}

Task<> LandingScreen::takeOut()
{
    const QString label = Pref::get(prefs::pagerLabel, "");
    const bool ruledOut = !label.isEmpty() && pagerRuledOutBy(label);
    const auto pager = co_await askPager(!ruledOut);
    if (!pager)
        co_return;
    // Waits for the menu to end, so the question stays up until then or until its timer runs out.
    co_await openMenu({.orderType = orderTypes::kioskTakeout, .pagerNo = *pager}, true);
    showChoice(false);
}

Task<> LandingScreen::openMenu(KioskOrderStart start, bool wait)
{
    if (!wait) {
        navigator().open(std::make_unique<KioskHome>(std::move(start)));
        co_return;
    }
    co_await navigator().show<KioskHome>(std::move(start));
}

} // namespace vanu

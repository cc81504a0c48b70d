/*
 * Builds two pages for the staff: the kiosk's settings, and its pictures with their captions.
 * There is no saving step, as each field and switch writes its preference or record in its edit
 * callback. Both grids are drawn from what is stored: showSuggestions() and showImages() clear and
 * refill them when the page opens and after an entry is added or deleted. After waiting for a
 * product or a file, the page is touched only if isClosed() says it is still there.
 */
#include "screens/kiosk/self_kiosk_settings.h"

#include "base/completer.h"
#include "base/number_text.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/kiosk/kiosk_look.h"
#include "screens/shared/routes.h"
#include "services/kiosk/kiosk_prefs.h"
#include "services/kiosk/selfkiosk_controller.h"
#include "services/printing/print_prefs.h"
#include "store/pref_keys.h"
#include "ui/app_bar.h"
#include "ui/field.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/navigator.h"
#include "ui/panel.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QPainter>

namespace vanu {
namespace {

using namespace ui;

/// The thanks of the order-placed screen, as the settings first show them.
struct LineField {
    const char* label;
    TextPref pref;
    // Shown while nothing is stored, and not written by being shown: the preference stays unset
    // until the field is edited.
    const char* shownFallback;
};
constexpr LineField lineFields[] = {
    {"Line One", prefs::selfKioskLineOne, "We must say"},
    {"Line Two", prefs::selfKioskLineTwo, "you have great"},
    {"Line Three", prefs::selfKioskLineThree, "choise of taste"},
};

QWidget* textSetting(const QString& title, TextPref pref, const QString& shownFallback)
{
    auto* field = new TextField({.hint = title, .text = Pref::get(pref, shownFallback)});
    field->onEdit([pref](const QString& text) { Pref::set(pref, text); });
    return group(column({label(title, text::strong), field}, {.between = 4}));
}

// The preference is written before "then" runs, so the callback can rely on the new value. An
// empty "then" has to be tested for, since calling it would throw std::bad_function_call.
Toggle* switchSetting(const QString& title, BoolPref pref, std::function<void(bool)> then = {})
{
    return new Toggle(title, Pref::get(pref), [pref, then](bool on) {
        Pref::set(pref, on);
        if (then)
            then(on);
    });
}

/// A picture from the disk, cut to fill its cell.
class DiskPicture : public QWidget {
public:
    // The file is read once, here; one that cannot be read leaves a null pixmap, and paintEvent()
    // then shows only the plate.
    explicit DiskPicture(const QString& path) : m_picture(path) { setFixedHeight(160); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), colour(Tone::Raised));
        if (m_picture.isNull())
            return;
        // A picture of 800 by 600 in a cell of 200 by 160 is scaled to 213 by 160, and the source
        // rectangle starts at (213 - 200) / 2 = 6, cutting the overhang evenly from both sides.
        const QPixmap scaled =
            m_picture.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        painter.drawPixmap(rect(), scaled,
                           QRect((scaled.width() - width()) / 2, (scaled.height() - height()) / 2,
                                 width(), height()));
    }

private:
    QPixmap m_picture;
};

} // namespace

SelfKoskSettings::SelfKoskSettings()
    : m_kiosk(Registry::find<SelfkioskController>()), m_suggestions(new QWidget)
{
    Button* images = ui::button({.text = "Self kiosk Image", .icon = Icon::Collections},
                                [] { return navigator().show<SelfKioskImageUpload>(); });
    QBoxLayout* form = column({images}, {.between = 16, .around = 24});
    for (const LineField& line : lineFields)
        append(*form, textSetting(line.label, line.pref, line.shownFallback));
    append(*form, divider());
    append(*form, row({label("Suggested Products", text::title), stretch(),
                       iconButton(Icon::Add, "Add suggested product",
                                  [this] { return addSuggestion(); })}));
    // Has to be set before showSuggestions() runs, which takes this layout as its grid.
    m_suggestions->setLayout(new QGridLayout);
    append(*form, m_suggestions);

    auto* duration = new TextField(
        {.hint = "Duration", .text = Pref::get(prefs::autoBackNavDuration), .keypadOnly = false});
    // Only a hint to the input method; other text can still arrive, so the callback checks it.
    // Text that fails the check stays in the field while the last good number stays stored.
    duration->setInputMethodHints(Qt::ImhDigitsOnly);
    duration->onEdit([](const QString& text) {
        // Only a whole number is kept.
        if (parseInt(text))
            Pref::set(prefs::autoBackNavDuration, text.trimmed());
    });
    append(*form, switchSetting("Auto back nav in selfkiosk", prefs::autoBackNavSelfKiosk));
    append(*form, duration);
    append(*form,
           switchSetting("Display Product Name in Three Lines", prefs::kioskTitleInThreeLines));
    append(*form, switchSetting("Kiosk Price Visibility", prefs::showKioskPrices));
    append(*form, switchSetting("EFTPOS on kiosk enable", prefs::eftposOnKiosk));
    // The text matters beyond its display: with "table" in it, the landing screen asks for no
    // pager number on take-away orders. Switching the pager off hides the field but keeps the
    // text.
    m_pagerLabel = textSetting("Pager Label", prefs::pagerLabel, "");
    m_pagerLabel->setVisible(Pref::get(prefs::pagerOnKiosk));
    append(*form, switchSetting("Enable Pager", prefs::pagerOnKiosk,
                                [this](bool on) { m_pagerLabel->setVisible(on); }));
    append(*form, m_pagerLabel);
    append(*form,
           switchSetting("Enable New Order Notification", prefs::newOrderOnKioskNotification));
    append(*form, stretch());
    setLayout(
        column({new AppBar("Self Kiosk Settings"), grow(new ScrollArea(form))}, {.between = 0}));
}

void SelfKoskSettings::opened()
{
    showSuggestions();
}

void SelfKoskSettings::showSuggestions()
{
    auto* grid = static_cast<QGridLayout*>(m_suggestions->layout());
    clear(*grid);
    int index = 0;
    for (const ProductObject& product : m_kiosk.getAllSuggestedProducts()) {
        // The id is copied into the callback, as the product itself is gone when the loop ends.
        Button* remove = iconButton(
            Icon::Delete, "Delete " + product.name,
            [this, id = product.id] {
                m_kiosk.deleteSuggestedProducts(QString::number(id));
                showSuggestions();
            },
            ButtonStyle::Danger);
        // Four to a row: index 5 lands in row 1, column 1, both counted from 0.
        grid->addWidget(
            new Panel(row({grow(label(product.name, text::strong)), remove}, {.around = 8}),
                      Tone::Raised),
            index / 4, index % 4);
        ++index;
    }
}

Task<> SelfKoskSettings::addSuggestion()
{
    // Where the navigator does not offer the route, the button does nothing.
    if (!navigator().offers<LabelPrintRoute>())
        co_return;
    const std::optional<ProductObject> picked =
        co_await navigator().push(LabelPrintRoute{.pickProduct = true});
    if (!picked || isClosed())
        co_return;
    m_kiosk.addSuggestedProducts(*picked);
    showSuggestions();
}

SelfKioskImageUpload::SelfKioskImageUpload() : m_grid(new QWidget)
{
    m_grid->setLayout(new QGridLayout);
    Button* add =
        iconButton(Icon::Add, "Add image", [this] { return addImage(); }, ButtonStyle::Primary);
    setLayout(column({new AppBar("Self kiosk carosal", {add}),
                      grow(new ScrollArea(column({m_grid, stretch()}, {.around = 16})))},
                     {.between = 0}));
}

void SelfKioskImageUpload::opened()
{
    showImages();
}

void SelfKioskImageUpload::showImages()
{
    DatabaseController& db = Registry::find<DatabaseController>();
    auto* grid = static_cast<QGridLayout*>(m_grid->layout());
    clear(*grid);
    int index = 0;
    for (const SelfKioskImage& image : db.setUp().getSelfKioskImages()) {
        // An empty label is shown as "Order here" but stays empty in the record until the caption
        // is edited.
        auto* caption = new TextField(
            {.hint = "Caption", .text = image.label.isEmpty() ? "Order here" : image.label});
        // The callback keeps its own copy of the record and writes it back with the label alone
        // changed. The grid is not refilled here, as that would replace the field being typed in.
        caption->onEdit([image](const QString& text) {
            SelfKioskImage changed = image;
            changed.label = text;
            Registry::find<DatabaseController>().setUp().updateSelfKiosk(changed);
        });
        Button* remove = iconButton(
            Icon::Delete, "Delete image",
            [this, id = image.id] {
                Registry::find<DatabaseController>().setUp().deleteSelfKioskImage(id);
                showImages();
            },
            ButtonStyle::Danger);
        auto* picture = new DiskPicture(image.imagePath);
        picture->setLayout(row({stretch(), column({remove, stretch()})}, {.around = 6}));
        grid->addWidget(group(column({picture, caption}, {.between = 6})), index / 5, index % 5);
        ++index;
    }
}

Task<> SelfKioskImageUpload::addImage()
{
    auto* picker = new QFileDialog(this, "Self kiosk Image");
    picker->setFileMode(QFileDialog::ExistingFile);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    const Completer<QString> picked;
    // Both ways out of the dialog complete the wait; without the rejected signal a cancelled
    // dialog would leave this coroutine waiting for good. The empty string stands for cancelled.
    connect(picker, &QFileDialog::fileSelected, this,
            [picked](const QString& file) { picked.complete(file); });
    connect(picker, &QFileDialog::rejected, this, [picked] { picked.complete(QString()); });
    picker->open();
    const QString file = co_await picked.wait();
    if (!file.isEmpty() && !isClosed()) {
        // The record is given the file's path, not its contents.
        Registry::find<DatabaseController>().setUp().insertSelfKioskImage(
            {.imagePath = file, .label = "Order here"});
    }
    if (!isClosed())
        showImages();
}

} // namespace vanu

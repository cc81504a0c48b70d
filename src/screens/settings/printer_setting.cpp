/*
 * Edits one printer through a form state, m_form, which the widgets read when they are built and
 * write back to on each edit; savePrinter() is what hands it to the database. Typing and switches
 * change only the state. A change that other widgets must show calls refresh(), which throws the
 * whole body away and builds both forms again. The dialogs for sizes, logos, categories and
 * products work on the same state. The test button saves first and then prints with the record
 * just stored.
 */
#include "screens/settings/printer_setting.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "platform/folders.h"
#include "platform/printers/printer_device.h"
#include "screens/shared/choice_dialogs.h"
#include "screens/shared/routes.h"
#include "services/printing/print_controller.h"
#include "ui/alert_box.h"
#include "ui/app_bar.h"
#include "ui/field.h"
#include "ui/file_picker.h"
#include "ui/label.h"
#include "ui/list_view.h"
#include "ui/navigator.h"
#include "ui/panel.h"
#include "ui/setting_rows.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>

namespace vanu::settings {

using namespace ui;

namespace {

// Given to BluetoothPrinter::nearby(); the picker keeps saying "Searching…" until that call
// completes.
constexpr Milliseconds bluetoothSearch = 8s;

// The entries serve both as the captions of the drop-down in printerForm() and as the values of
// m_form.mech. The drop-down works by position: indexOf() finds the current entry and a pick reads
// the entry back by its index. A mech that is not listed gives -1, so nothing is selected.
const QStringList connectionKinds{printerMechs::ip,
                                  printerMechs::usb,
                                  printerMechs::bluetooth,
                                  printerMechs::brother,
                                  printerMechs::builtIn,
                                  printerMechs::windowsNetwork,
                                  printerMechs::viaMainTerminal,
                                  printerMechs::windowsUsb};

DatabaseController& db()
{
    return Registry::find<DatabaseController>();
}

QWidget* labelled(const QString& caption, QWidget* control)
{
    return group(column({label(caption, text::caption), control}, {.between = 4}));
}

// Ties a field to a string of the form. The pointer is written on each edit, so the string must
// outlive the field; the callers pass members of m_form. The text is read only once, here, so a
// value changed from elsewhere shows up only after refresh() has built a new field.
TextField* boundField(const QString& hint, QString* value)
{
    auto* field = new TextField({.hint = hint, .text = *value});
    field->onEdit([value](const QString& text) { *value = text; });
    return field;
}

TextArea* boundArea(const QString& hint, QString* value)
{
    auto* area = new TextArea(hint, *value, 4);
    // The multi-line counterpart of the edit handler above, with the same rule for the pointer.
    // The connection ends with the area, which is also the object the lambda reads from.
    QObject::connect(area, &QPlainTextEdit::textChanged,
                     [area, value] { *value = area->toPlainText(); });
    return area;
}

struct SizeStepper {
    const char* caption;
    PrinterSize size;
};

// The order here is the order on the screen, as showSizes() fills its grid from this table, left
// to right in two columns.
constexpr SizeStepper sizeSteppers[] = {
    {"FONT SIZE", PrinterSize::Font},
    {"FONT SIZE Customer-W", PrinterSize::CustomerWidth},
    {"FONT SIZE Customer-H", PrinterSize::CustomerHeight},
    {"FONT SIZE Dep-W", PrinterSize::DepartmentWidth},
    {"FONT SIZE Dep-H", PrinterSize::DepartmentHeight},
    {"FONT SIZE Product-W", PrinterSize::ItemWidth},
    {"FONT SIZE Product-H", PrinterSize::ItemHeight},
    {"FONT SIZE Modifier-W", PrinterSize::SubItemWidth},
    {"FONT SIZE S-H", PrinterSize::SubItemHeight},
};

/// The nine sizes; every change is already in the screen's state when it closes.
class FontSizeDialog : public Dialog {
public:
    // Keeps a reference to the page's own form, not a copy, so the form must outlive the dialog.
    // fontDialog() waits for the dialog to close before it ends.
    explicit FontSizeDialog(PrinterForm& form)
        : Dialog({.title = "Font Size Settings", .width = 1000}), m_form(form)
    {
        m_grid = new QGridLayout;
        m_grid->setSpacing(gap);
        addContent(m_grid);
        showSizes();
    }

private:
    // Builds all the rows again, because a stepper's number and its usable buttons are fixed when
    // the row is made.
    void showSizes()
    {
        clear(*m_grid);
        int cell = 0;
        for (const SizeStepper& stepper : sizeSteppers) {
            const int value = m_form.size(stepper.size);
            const bool factor = PrinterForm::isFactor(stepper.size);
            // A factor runs from 1 to 8: at 1 it cannot be lowered and at 8 it cannot be raised.
            // Any other size stops at 0 going down and has no upper end here.
            QWidget* row = stepperRow(
                {.label = stepper.caption,
                 .value = QString::number(value),
                 .canLower = value > (factor ? 1 : 0),
                 .canRaise = !factor || value < 8},
                [this, size = stepper.size] { step(size, -1); },
                [this, size = stepper.size] { step(size, 1); });
            // Two cells to a row: cell 3 lands in row 1, column 1, and the ninth stepper, cell 8,
            // stands alone in row 4, column 0.
            m_grid->addWidget(row, cell / 2, cell % 2);
            ++cell;
        }
    }

    // The rows are read back from the form after the step instead of being adjusted here, so they
    // show what the form really holds.
    void step(PrinterSize size, int by)
    {
        m_form.stepSize(size, by);
        showSizes();
    }

    PrinterForm& m_form;
    QGridLayout* m_grid;
};

/// Lists what a search finds; picking stores nothing, as no printing road uses it yet.
class BluetoothPicker : public Dialog {
public:
    BluetoothPicker() : Dialog({.title = "Select bluetooth device", .placement = Placement::Centre})
    {
        m_status = label("Searching…", text::body.in(Tone::Muted));
        m_list = new ListOf<QString>({.name = "Bluetooth devices",
                                      .emptyText = "No Bluetooth devices found",
                                      .emptyIcon = Icon::Bluetooth},
                                     rowLook<QString>([](const QString& name) {
                                         return RowText{.title = name, .icon = Icon::Bluetooth};
                                     }));
        m_list->setFixedHeight(320);
        m_list->onTap([this](const QString&, int) { close(); });
        addContent(m_status);
        addContent(m_list);
    }

private:
    // The search starts only once the dialog is open, so the user sees the status text while it
    // runs. It goes through launch() because this override returns nothing that could be awaited.
    void opened() override
    {
        launch([this]() -> Task<> {
            const QStringList found = co_await BluetoothPrinter::nearby(bluetoothSearch);
            // With nothing found the status is emptied, since the list then shows its own text for
            // that case.
            m_status->setText(found.isEmpty() ? QString() : "Tap a device");
            m_list->setItems({found.begin(), found.end()});
        });
    }

    Label* m_status;
    ListOf<QString>* m_list;
};

/// A picked logo, fitted into 60 by 50; a file that is no picture shows nothing.
class LogoPreview : public QWidget {
public:
    explicit LogoPreview(const QString& path)
    {
        // The size has to be set before the picture is scaled, because size() below is what it is
        // fitted into.
        setFixedSize(60, 50);
        QImageReader reader(path);
        // The format is taken from the file's bytes, so a wrong or missing suffix does not keep a
        // picture from showing.
        reader.setDecideFormatFromContent(true);
        // The shape is kept: a picture of 200 by 100 becomes 60 by 30. An unreadable file gives a
        // null image, which stays null when scaled and paints nothing.
        m_picture = reader.read().scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Centres the picture in the widget. One of 60 by 30 fills the width and leaves 10 pixels
        // free above and below.
        QRect area(QPoint(), m_picture.size());
        area.moveCenter(rect().center());
        QPainter(this).drawImage(area, m_picture);
    }

private:
    QImage m_picture;
};

// The button shows "CHOOSE" while there is no logo, and only an edit icon beside the preview once
// there is one. The name is the same in both cases, so the button can still be told apart when it
// has no text.
QWidget* logoButton(const QString& caption, const std::optional<QString>& logo, Action action)
{
    QWidget* preview = logo ? new LogoPreview(*logo) : nullptr;
    Button* choose = button({.text = logo ? QString() : "CHOOSE",
                             .icon = logo ? Icon::Edit : Icon::Upload,
                             .name = caption,
                             .height = 64},
                            std::move(action));
    return labelled(caption, group(row({preview, grow(choose)})));
}

} // namespace

// The body is only created here and stays empty; arrange() works out the layout and has refresh()
// fill it.
PrinterSetting::PrinterSetting(QString role, std::optional<qint64> printerId)
    : m_form(std::move(role), db().setUp().getPrinterById(printerId))
{
    m_body = column({}, {.between = 0});
    setLayout(m_body);
    // Read once, so the category dialog offers the categories as they were when this page was
    // made.
    m_categories = db().menu().getAllCategory();
}

// Looks for attached USB printers without holding up the page, which can be used while the search
// runs.
void PrinterSetting::opened()
{
    launch([this]() -> Task<> {
        QStringList attached = co_await UsbPrinter::attached();
        // The list starts out empty, so finding nothing attached ends here and spares a rebuild.
        if (attached == m_usbPrinters)
            co_return;
        m_usbPrinters = std::move(attached);
        // Only the USB connection shows the list. For the others it is just kept, and switching to
        // USB later calls refresh(), which then finds it.
        if (m_form.mech == printerMechs::usb)
            refresh();
    });
}

void PrinterSetting::arrange(bool portrait)
{
    m_portrait = portrait;
    // Must be settled before refresh(), which chooses the layout by it.
    m_stacked = portrait || width() < narrowWidth;
    refresh();
}

// Rebuilds only when the width crosses the limit. In landscape, going from 1300 to 1290 leaves the
// widgets alone, while going on to 1270 stacks the forms. In portrait they are stacked at any
// width, so no resize rebuilds them.
void PrinterSetting::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    const bool stacked = m_portrait || width() < narrowWidth;
    if (stacked != m_stacked) {
        m_stacked = stacked;
        refresh();
    }
}

void PrinterSetting::refresh()
{
    // The field being typed in keeps the keys when the forms are built again under it.
    const auto* typing = qobject_cast<QLineEdit*>(window()->focusWidget());
    // The field itself does not survive the rebuild, so it is remembered by its placeholder. This
    // works as long as no two line edits on the page share one. The window's focus may also lie
    // outside this page, in which case nothing is restored.
    const QString typingIn = typing && isAncestorOf(typing) ? typing->placeholderText() : QString();
    const int cursor = typing ? typing->cursorPosition() : 0;
    // Notes the old fields, so that the search at the end cannot settle on one that is still a
    // child of the page after the clearing. The list is only compared against and its pointers are
    // not followed, since the fields may be destroyed by then.
    const QList<QLineEdit*> gone = findChildren<QLineEdit*>();
    clear(*m_body);
    // The flag swaps the title and the caption of the first button; both forms are on the page
    // either way.
    const QString title = m_layoutTitle ? "Print Layout" : "Printer Setting";
    const QString other = m_layoutTitle ? "Printer Setting" : "Print Layout";
    append(*m_body, new AppBar(title, {button({.text = other, .style = ButtonStyle::Flat},
                                              [this] {
                                                  m_layoutTitle = !m_layoutTitle;
                                                  refresh();
                                              }),
                                       button({.text = "Logo", .icon = Icon::Image},
                                              [this] { return pickLogo(&m_form.topLogo); }),
                                       button({.text = "Test", .icon = Icon::Print},
                                              [this] { return testPrinter(); })}));

    Button* save =
        button({.text = "Save", .style = ButtonStyle::Primary, .height = 50}, [this]() -> Task<> {
            // A refused save leaves the page open with everything the user has entered.
            if (co_await savePrinter())
                close();
        });
    // Stacked, the layout form comes first, with the printer form and the save button below it.
    // Side by side, the printer form is on the left and the spare width is shared 2 to 3.
    QBoxLayout* content =
        m_stacked ? column({layoutForm(), divider(), printerForm(), save, stretch()},
                           {.between = 16, .around = 24})
                  : column({row({grow(printerForm(), 2), divider(), grow(layoutForm(), 3)},
                                {.between = 24}),
                            save},
                           {.between = 16, .around = 24});
    append(*m_body, grow(new ScrollArea(content)));
    if (typingIn.isEmpty())
        return;
    // Finds the new field with the remembered placeholder and puts the cursor back where it was.
    // If the rebuilt forms no longer have such a field, the focus is not moved.
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        if (!gone.contains(field) && field->placeholderText() == typingIn) {
            field->setFocus();
            field->setCursorPosition(cursor);
            return;
        }
    }
}

// Builds the half that says how the printer is reached. Which controls appear depends on the
// connection and the role, so a change of connection has to go through refresh().
QLayout* PrinterSetting::printerForm()
{
    QBoxLayout* form = column({}, {.between = 16});
    append(*form,
           row({grow(paragraph("Set your Tablet to be same network as the printer")),
                new Toggle("Enable", m_form.enable, [this](bool on) { m_form.enable = on; })}));
    append(*form, row({grow(labelled("NAME", boundField("Name", &m_form.name))),
                       grow(labelled("PRINTER IP", boundField("Printer IP", &m_form.address)))}));
    // Nothing is selected until a printer is picked on this page, even if the form already holds
    // an address; that address stays until a pick replaces it. A picked printer that is missing
    // from the attached ones also gives -1.
    if (m_form.mech == printerMechs::usb) {
        const int current =
            m_usbPicked ? static_cast<int>(m_usbPrinters.indexOf(*m_usbPicked)) : -1;
        append(*form, new DropDown("USB printer", m_usbPrinters, current, [this](int index) {
            // value() gives an empty string for an index outside the list, where the index
            // operator would not be allowed.
            m_usbPicked = m_usbPrinters.value(index);
            m_form.address = PrinterForm::usbAddress(*m_usbPicked);
            // Needed for the address field, which reads its text only when it is built.
            refresh();
        }));
        if (m_usbPrinters.isEmpty())
            append(*form, label("No USB printer is attached", text::caption.in(Tone::Muted)));
    }
    append(*form,
           row({grow(labelled("PORT", boundField("Port", &m_form.port))),
                grow(labelled("IP",
                              new DropDown("IP", connectionKinds,
                                           static_cast<int>(connectionKinds.indexOf(m_form.mech)),
                                           [this](int index) {
                                               m_form.mech = connectionKinds[index];
                                               refresh();
                                           })))}));
    if (m_form.mech == printerMechs::bluetooth)
        append(*form, button({.text = "Select bluetooth device", .icon = Icon::Bluetooth},
                             [] { return navigator().show<BluetoothPicker>(); }));
    // Categories and products can be chosen only for a kitchen printer.
    if (m_form.isKitchen())
        append(*form, row({stretch(),
                           button({.text = "Select category", .icon = Icon::Category},
                                  [this] { return showMultiSelect(); }),
                           button({.text = "Select Products", .icon = Icon::Checklist},
                                  [this] { return pickProducts(); })}));
    append(*form, stretch());
    return form;
}

QLayout* PrinterSetting::layoutForm()
{
    // The switch writes straight into the form and shows its own state, so no refresh is needed.
    // As with boundField(), the flag must outlive the widget.
    const auto toggle = [](const QString& caption, bool* flag) {
        return new Toggle(caption, *flag, [flag](bool on) { *flag = on; });
    };
    QBoxLayout* form = column({}, {.between = 16});
    // Room between the cells, so that each switch reads as its own caption's, not the next one's.
    const Spacing apart{.between = 5 * gap};
    append(*form, row({grow(labelled("HEADER", boundArea("Header", &m_form.header))),
                       grow(labelled("FOOTER", boundArea("Footer", &m_form.footer)))}));
    append(*form, button({.text = "Font Size Settings", .icon = Icon::ExpandMore},
                         [this] { return fontDialog(); }));
    // The number is fixed when the row is built, hence the refresh after each step. At 0 copies
    // the lower button is off.
    append(*form, stepperRow(
                      {.label = "Copies",
                       .value = QString::number(m_form.copies),
                       .canLower = m_form.copies > 0},
                      [this] {
                          m_form.stepCopies(-1);
                          refresh();
                      },
                      [this] {
                          m_form.stepCopies(1);
                          refresh();
                      }));
    // Each button hands over the address of its own logo, so pickLogo() can serve both. The "Logo"
    // button in the app bar sets the top one.
    append(*form, row({grow(logoButton("UPLOAD TOP LOGO", m_form.topLogo,
                                       [this] { return pickLogo(&m_form.topLogo); })),
                       grow(logoButton("UPLOAD BOTTOM LOGO", m_form.bottomLogo,
                                       [this] { return pickLogo(&m_form.bottomLogo); }))}));
    append(*form, row({grow(toggle("BARCODE", &m_form.barCode)),
                       grow(toggle("CUSTOMER DETAILS", &m_form.customerDetails)),
                       grow(toggle("ORDER TYPE", &m_form.orderType))},
                      apart));
    append(*form, row({grow(toggle("ORDER NO", &m_form.orderNumber)),
                       grow(toggle("INVOICE NO", &m_form.invoiceNumber)),
                       grow(toggle("SHOW TIME", &m_form.time))},
                      apart));
    append(*form, row({grow(toggle("Open Cash drawer", &m_form.openDrawer)),
                       grow(toggle("Beep", &m_form.beep)),
                       grow(toggle("Department Visibility", &m_form.department))},
                      apart));
    append(*form, row({stretch(), toggle("SPLIT OPTIONS", &m_form.splitPrint),
                       stepperRow(
                           {.label = "Beeps",
                            .value = QString::number(m_form.beepCount),
                            .canLower = m_form.beepCount > 0},
                           [this] {
                               m_form.stepBeepCount(-1);
                               refresh();
                           },
                           [this] {
                               m_form.stepBeepCount(1);
                               refresh();
                           })}));
    return form;
}

// No refresh follows, since none of the sizes is shown on the page itself.
Task<> PrinterSetting::fontDialog()
{
    co_await navigator().show<FontSizeDialog>(m_form);
}

// Stores only the path of the picked file, which the preview then reads. Whether the picture can
// be used is decided on saving. Cancelling keeps the logo chosen before.
Task<> PrinterSetting::pickLogo(std::optional<QString>* logo)
{
    const std::optional<QString> picked =
        co_await pickFile("Logo", Registry::find<Folders>().documents);
    if (!picked)
        co_return;
    *logo = picked;
    refresh();
}

// Starts from the choice on the screen, saved or not; only "OK" changes it.
Task<> PrinterSetting::showMultiSelect()
{
    std::vector<Selectable> entries;
    for (const CategoryObject& category : m_categories)
        entries.push_back({category.catId, category.catName});
    // A result replaces the chosen categories even when it is empty; only a missing result leaves
    // them.
    if (const std::optional<Ids> chosen =
            co_await navigator().show<MultiSelectDialog>(entries, m_form.categories))
        m_form.categories = *chosen;
}

// Leaving the picker without a result keeps the products chosen before.
Task<> PrinterSetting::pickProducts()
{
    // Does nothing where the navigator has no screen for this route.
    if (!navigator().offers<PickProductsRoute>())
        co_return;
    // Passes the categories as they stand in the form, so a choice not saved yet already counts
    // here.
    if (const auto picked = co_await navigator().push(PickProductsRoute{
            .selectedProducts = m_form.products, .categoryIds = m_form.categories}))
        m_form.products = *picked;
}

// Hands the form to the database and tells the user about the two refusals: missing fields get a
// short toast, an unreadable logo gets a message that is waited for. Any other outcome counts as
// saved.
Task<bool> PrinterSetting::savePrinter()
{
    const QString logoFolder = QDir(Registry::find<Folders>().applicationSupport).filePath("vanu");
    const FormSaveOutcome outcome = m_form.save(db(), logoFolder);
    if (std::holds_alternative<FieldsMissing>(outcome)) {
        Toast::show("**Please enter required Fields", 3s);
        co_return false;
    }
    if (const auto* unreadable = std::get_if<LogoUnreadable>(&outcome)) {
        co_await utils::alertAlert(unreadable->message);
        co_return false;
    }
    co_return true;
}

// On the record just saved and no other, without marking lines or asking other terminals.
Task<> PrinterSetting::testPrinter()
{
    // Checked before saving, so a test without any order to print leaves the stored printer as it
    // was.
    const std::optional<TicketsObject> ticket = db().ticketLists().anyTicket();
    if (!ticket) {
        co_await AlertBox::showAlert("Please create a sample order and try again", "Sorry");
        co_return;
    }
    if (!co_await savePrinter())
        co_return;
    // Relies on the save above having succeeded: the record is dereferenced without a check, so
    // this must stay behind that call.
    const PrinterObject& printer = *m_form.loaded();
    PrintController& printing = Registry::find<PrintController>();
    const QString& role = m_form.role();
    // A test that prints nothing says why, so that it is not taken for a printer that failed.
    if (role == printerTypes::kitchen || role == printerTypes::order) {
        // False means that nothing was printed. The printer is named in the options, and an order
        // printer differs from a kitchen one only in the online flag.
        if (!printing.printToKitchen(ticket->ticketId,
                                     {.fromOnlineOrder = role == printerTypes::order,
                                      .fromRelayPos = true,
                                      .printerObject = printer,
                                      .trial = true}))
            co_await AlertBox::showAlert("The sample order has no line for this printer that the "
                                         "kitchen has not had yet, so nothing was printed",
                                         "Saved");
    } else if (role == printerTypes::receipt) {
        printing.printToPrinter(*ticket, {.fromRelayPos = true, .printerObject = printer});
    } else {
        Toast::show("Saved. This kind of printer has no test print", 3s);
    }
}

} // namespace vanu::settings

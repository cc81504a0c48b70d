/*
 * The shop's label is read once, when the page is built, and then serves both the heading and the
 * notice about an empty field. The on-screen keys write into the text field. Submitting that field
 * and tapping "Continue" both lead to `submit`, which finishes the page with the text or keeps it
 * open with a notice.
 */
#include "screens/shared/pager_dialog_pop_up.h"

#include "services/printing/print_prefs.h"
#include "ui/alert_box.h"
#include "ui/app_bar.h"
#include "ui/field.h"
#include "ui/key_pad.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace vanu {
namespace {

using namespace ui;

QString shownLabel()
{
    // A label saved as empty would leave the heading and the notice without their noun, so the
    // default stands in for it.
    const QString label = Pref::get(prefs::pagerLabel);
    return label.isEmpty() ? prefs::pagerLabel.fallback : label;
}

} // namespace

PagerDialogPopUp::PagerDialogPopUp(int target)
    : m_label(shownLabel()),
      m_field(new TextField(
          {.hint = "#255", .keypadOnly = true, .textSize = 36, .alignment = Qt::AlignHCenter}))
{
    m_field->onSubmit([this] { submit(); });
    Button* proceed = button(
        {.text = "Continue", .style = ButtonStyle::Primary, .height = target, .textSize = 20},
        [this] { submit(); });
    QWidget* form = group(column(
        {label(" Enter Your " + m_label, text::headline, Qt::AlignHCenter), m_field, proceed},
        {.between = padding}));
    // Each key replaces the whole text with what `afterKey` makes of the present text and that
    // key.
    auto* keys = new LetterKeyboard(
        [this](const QString& key) { m_field->setText(afterKey(m_field->text(), key)); });
    // On the surface, so that each key shows its face in the light theme too.
    setLayout(column({new AppBar(QString(), {}, target), stretch(),
                      aligned(withWidth(420, form), Qt::AlignHCenter), stretch(),
                      new Panel(row({keys}, {.around = padding}), Tone::Surface, 0)},
                     {.between = 0}));
    m_field->setFocus();
}

void PagerDialogPopUp::submit()
{
    if (m_field->text().isEmpty())
        AlertBox::notify("Please enter the " + m_label + " no");
    else
        finish(m_field->text());
}

} // namespace vanu

/*
 * Runs one weighing as a coroutine started when the dialog opens, which takes the port, waits for
 * the reading and swaps the spinner for the weight or an error. OK stays disabled until then, and
 * the weight becomes the dialog's result only through the action that showReading() gives to OK.
 */
#include "screens/ordering/weight_dialog.h"

#include "base/log.h"
#include "base/number_text.h"
#include "base/registry.h"
#include "services/links/event_controller.h"
#include "services/links/scale_preferences.h"
#include "ui/label.h"
#include "ui/progress.h"

namespace vanu {

using namespace ui;

WeightDialog::WeightDialog() : WeightDialog(SerialPort::named(Pref::get(prefs::scalePort))) {}

// It stays until the reading ends, since only one weighing can have the port.
WeightDialog::WeightDialog(std::unique_ptr<SerialPort> port)
    : WithResult({.title = "Weight", .dismissible = false}),
      m_port(std::move(port)),
      m_reading(column({aligned(new Spinner, Qt::AlignCenter)})),
      m_ok(addButton({.text = "OK", .style = ButtonStyle::Primary}, [this] { close(); }))
{
    QWidget* reading = group(m_reading);
    reading->setFixedHeight(140);
    addContent(reading);
    m_ok->setEnabled(false);
}

void WeightDialog::opened()
{
    launch([this] { return weigh(); });
}

Task<> WeightDialog::weigh()
{
    // The port moves out of the dialog into this local scale, so weigh() can run only once for
    // each dialog.
    SerialScale scale(std::move(m_port), storedScaleSettings());
    const bool isOpen = scale.open();
    qCDebug(logDevices) << "scale.open(); " << isOpen;
    const double weight = co_await scale.getWeight();
    showReading(weight);
    Registry::find<EventController>().setWeight(weight);
}

void WeightDialog::showReading(double weight)
{
    clear(*m_reading);
    if (weight == SerialScale::noWeight) {
        append(*m_reading, paragraph("The scale gave no weight. Check that it is on and connected.",
                                     text::title.in(Tone::Danger), Qt::AlignHCenter));
    } else {
        append(*m_reading, label(fixedText(weight, 3), text::display, Qt::AlignHCenter));
        // Replaces the plain close() set in the constructor. After a failed reading that action
        // stays, so OK then ends the dialog without a result.
        m_ok->setAction([this, weight] { finish(weight); });
    }
    m_ok->setEnabled(true);
    setDismissible(true);
}

} // namespace vanu

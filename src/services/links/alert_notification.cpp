#include "services/links/alert_notification.h"

#include "config/deployment.h"
#include "platform/chime.h"
#include "platform/speaker.h"

#include <QHash>

namespace vanu {
namespace {

/// Made once for each sound: a kitchen rings at every ticket.
QByteArray chimeOf(const QString& file, std::initializer_list<Note> notes)
{
    static QHash<QString, QByteArray> made;
    auto found = made.find(file);
    if (found == made.end())
        found = made.insert(file, chime(notes));
    return *found;
}

/// The back office's recording, or our own chime where the installation has no object storage.
void playOnce(const QString& file, std::initializer_list<Note> notes)
{
    const QString& storage = Deployment::current().objectStorage;
    if (storage.isEmpty())
        Speaker::current().play({.source = file + ".wav", .content = chimeOf(file, notes)});
    else
        Speaker::current().play({.source = storage + file + ".mp3"});
}

} // namespace

void AlertNotification::stopNotification()
{
    Speaker::current().stop();
}

void AlertNotification::playKds()
{
    playOnce("kotsound", {{1319, 140ms}, {1760, 500ms}});
}

void AlertNotification::errorAlert()
{
    playOnce("error-2-126514", {{392, 220ms}, {294, 480ms}});
}

void AlertNotification::ringFor(Milliseconds duration)
{
    m_stopTimer.startOnce(duration, [this] { stopNotification(); });
    Speaker::current().play({
        .source = QUrl("notification.wav"),
        .content = chimeOf("notification", {{784, 180ms}, {988, 180ms}, {1175, 560ms}, {0, 330ms}}),
        .repeats = true,
    });
}

} // namespace vanu

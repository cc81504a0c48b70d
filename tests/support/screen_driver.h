// Uses the window as a person would: finds controls by what they show, taps, types and reads.
#pragma once

#include "support/event_loop.h"

#include <QPoint>
#include <QStringList>

#include <gtest/gtest.h>

class QWidget;

namespace vanu::test {

/// Sees only the top page or dialog. A control is named by its text or accessible name, and a
/// list item by any one line of its description. Each step first waits, as `runUntil` does, for
/// its control to be there, and throws with the screen's text when it never comes.
class ScreenDriver {
public:
    /// `within` is the accessible name of the list or panel to look in, where a name is repeated.
    void tap(const QString& name, const QString& within = {});
    void doubleTap(const QString& name, const QString& within = {});
    void longPress(const QString& name, const QString& within = {});
    /// Taps one key for each character: `tapKeys("12.50")`.
    void tapKeys(const QString& keys, const QString& within = {});
    void tapOutside();
    /// The two halves of `tap`, for timing the second alone. Like a person, each waits for a view
    /// that has just opened to settle before touching it.
    [[nodiscard]] QPoint placeOf(const QString& name, const QString& within = {}) const;
    void tapAt(QPoint point);
    /// As a finger that carries on from the tap before does, whatever has opened under it.
    void tapWithoutLooking(QPoint point);
    /// Drags from the middle of the named widget.
    void drag(const QString& name, QPoint distance);

    /// Replaces the text of the field with that hint, by typing.
    void fill(const QString& field, const QString& text);
    /// Types at whatever has the focus, as a keyboard or scanner does; '\n' is Enter.
    void type(const QString& text);
    void press(Qt::Key key);

    /// Everything that the top view and the snackbar show, one text per line.
    [[nodiscard]] QString text(const QString& within = {}) const;
    /// Waits until the text is on the screen: `EXPECT_TRUE(screen.shows("$5.50"))`.
    [[nodiscard]] testing::AssertionResult shows(const QString& part);
    /// At this moment, without waiting.
    [[nodiscard]] bool has(const QString& part) const { return text().contains(part); }
    /// Whether an enabled control of that name is there at this moment.
    [[nodiscard]] bool offers(const QString& name, const QString& within = {}) const;

    /// The buttons, list tiles and rows in view, and the targets that list items paint, that are
    /// narrower or lower than a fingertip (48 by 48, or the size given to `expectTargetsOf`), with
    /// their sizes.
    [[nodiscard]] QStringList smallTargets() const;
    /// For faces used at arm's length, such as the kiosk's.
    void expectTargetsOf(int pixels) { m_smallestTarget = pixels; }
    /// What a person would wince at on the top page or dialog as it is now: a control that lies
    /// partly outside it, a price or a title cut with "…", a wrapped text lower than its lines or
    /// a price wider than its label, a target smaller than a fingertip.
    /// `picture` fails the test when there is any, at whatever size the window has.
    [[nodiscard]] QStringList layoutFaults() const;

    /// Whether the named control paints its whole face, so that a person sees how far it takes
    /// taps: it differs from what lies beside it, halfway up each of its sides.
    [[nodiscard]] bool showsItsWholeFace(const QString& name) const;

    void resize(int width, int height);
    void save(const QString& pngFile);
    /// Saves NAME-dark.png and NAME-light.png in the build's "tour" folder, but only when the
    /// environment variable VANU_PICTURES is set.
    void picture(const QString& name);
    /// Also as NAME-small and NAME-portrait, and leaves the window at its usual size.
    void pictureAtEverySize(const QString& name);
    [[nodiscard]] static bool takesPictures();

private:
    int m_smallestTarget = 48;
};

} // namespace vanu::test

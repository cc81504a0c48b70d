// The kiosk's first screen: the shop's pictures, and the choice of eating in or taking away.
#pragma once

#include "base/clock.h"
#include "services/backoffice/kiosk_images.h"
#include "ui/page.h"

namespace vanu {

struct KioskOrderStart;
class Carousel;

/// A picture's headline in two lines: the first word, and the rest. Upper-cased.
struct Headline {
    QString first;
    std::optional<QString> second;
};
[[nodiscard]] Headline headlineOf(const KioskImage& image);

class LandingScreen : public ui::Page {
public:
    LandingScreen();

    /// The back office's list, or the copy kept from its last reply when it cannot be asked.
    [[nodiscard]] static Task<std::vector<KioskImage>> getSelfKioskImages();

protected:
    void opened() override;
    void revealed() override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Task<> loadImages();
    Task<> tapped();
    Task<> eatIn();
    Task<> takeOut();
    /// Nothing when the customer left the pager prompt.
    [[nodiscard]] static Task<std::optional<std::optional<QString>>> askPager(bool asked);
    Task<> openMenu(KioskOrderStart start, bool wait);
    void showChoice(bool shown);

    Carousel* m_carousel;
    QWidget* m_waiting;
    QWidget* m_headline;
    QWidget* m_choice;
    bool m_loaded = false;
    /// One for each tap: the choice hides 10 seconds after the earliest pending tap.
    std::vector<std::unique_ptr<Timer>> m_hides;
};

} // namespace vanu

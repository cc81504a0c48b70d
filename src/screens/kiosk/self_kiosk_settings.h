// Where staff set up the kiosk: its thanks, its idle return, its tiles, its ways to pay, its
// pager, its suggested products and its own pictures.
#pragma once

#include "ui/page.h"

namespace vanu {

class SelfkioskController;

class SelfKoskSettings : public ui::Page {
public:
    SelfKoskSettings();

protected:
    void opened() override;

private:
    void showSuggestions();
    Task<> addSuggestion();

    SelfkioskController& m_kiosk;
    QWidget* m_suggestions;
    QWidget* m_pagerLabel;
};

/// "Self kiosk carosal": pictures on this terminal's disk, each with a caption.
class SelfKioskImageUpload : public ui::Page {
public:
    SelfKioskImageUpload();

protected:
    void opened() override;

private:
    void showImages();
    Task<> addImage();

    QWidget* m_grid;
};

} // namespace vanu

// The service code in front of the advanced settings: four dots and a keypad. It is the
// deployment's `serviceCode`, kept apart from the synced preferences, and no typed digit is
// written anywhere.
#pragma once

#include "ui/dialog.h"
#include "ui/page.h"

namespace vanu::settings {

/// The dots and keys; a right code pushes the advanced settings above the view that holds it.
class ServiceCodePad : public QWidget {
public:
    ServiceCodePad();

    void addPin(const QString& digit);
    void removeLast();
    [[nodiscard]] Task<> checkPin();

private:
    void showDots();

    QString m_typed;
    std::vector<QWidget*> m_dots;
};

/// As the hub shows it, over the hub.
class ServiceCodeDialog : public ui::Dialog {
public:
    ServiceCodeDialog();
};

/// As the settings search opens it. Leaving it drops the title chosen in the search.
class ServiceCodePage : public ui::Page {
public:
    ServiceCodePage();

private:
    void closed() override;
};

} // namespace vanu::settings

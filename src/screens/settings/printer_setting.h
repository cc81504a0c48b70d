// Adds or edits one printer: how it is reached, what it prints and how its tickets are laid out.
#pragma once

#include "model/category_object.h"
#include "services/printing/printer_form.h"
#include "ui/page.h"

class QBoxLayout;

namespace vanu::settings {

class PrinterSetting : public ui::Page {
public:
    /// No id, or one that is no longer stored, makes a new printer of the role.
    PrinterSetting(QString role, std::optional<qint64> printerId);

private:
    void opened() override;
    void arrange(bool portrait) override;
    /// Below this width the two forms stand one above the other, so that no caption is cut.
    static constexpr int narrowWidth = 1280;
    void resizeEvent(QResizeEvent* event) override;
    /// Builds both forms again from the state; text fields keep their own text.
    void refresh();
    [[nodiscard]] QLayout* printerForm();
    [[nodiscard]] QLayout* layoutForm();
    [[nodiscard]] Task<> fontDialog();
    [[nodiscard]] Task<> pickLogo(std::optional<QString>* logo);
    [[nodiscard]] Task<> showMultiSelect();
    [[nodiscard]] Task<> pickProducts();
    /// False when nothing was stored; the screen then says why.
    [[nodiscard]] Task<bool> savePrinter();
    [[nodiscard]] Task<> testPrinter();

    PrinterForm m_form;
    std::vector<CategoryObject> m_categories;
    QStringList m_usbPrinters;
    std::optional<QString> m_usbPicked;
    bool m_layoutTitle = false;
    bool m_portrait = false;
    bool m_stacked = false;
    QBoxLayout* m_body;
};

} // namespace vanu::settings

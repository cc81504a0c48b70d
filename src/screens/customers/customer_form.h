// A customer's six fields and the button that saves them, for a page or a dialog to hold.
#pragma once

#include "services/customers/customer_editor.h"
#include "ui/field.h"
#include "ui/layout.h"
#include "ui/view.h"

#include <array>

class QGridLayout;

namespace vanu {

class CustomerSuggestions;

struct CustomerFormOptions {
    std::optional<QString> customerId;
    /// For a new customer.
    QString startName;
    /// Whose mandatory fields are enforced.
    std::optional<QString> orderType;
    QString buttonText;
    ui::Handler<CustomerObject> saved;
};

class CustomerForm : public QWidget {
public:
    CustomerForm(ui::View& view, CustomerFormOptions options);

    void arrange(bool portrait);
    /// For the title bar: the ways to the account of the customer that the form was opened with.
    [[nodiscard]] std::vector<QWidget*> makeAccountButtons() const;

private:
    using Entry = QString CustomerEntries::*;

    [[nodiscard]] ui::TextField* field(Entry entry) const;
    [[nodiscard]] CustomerEntries entries() const;
    void fill(const CustomerEntries& entries);
    void suggestWhileTyping(Entry entry, QString CustomerObject::* stored);
    [[nodiscard]] Task<> lookUpAddress();
    [[nodiscard]] Task<> finalButtonClick();

    CustomerFormOptions m_options;
    CustomerEditor m_editor;
    std::array<ui::TextField*, 6> m_fields{};
    QGridLayout* m_grid;
    CustomerSuggestions* m_suggestions;
    /// Once the place search has failed, the address is simply typed.
    bool m_searchesPlaces;
};

} // namespace vanu

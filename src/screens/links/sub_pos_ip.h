// The page on which staff list, find and ping the shop's other terminals.
#pragma once

#include "base/json.h"
#include "ui/page.h"

class QBoxLayout;

namespace vanu {

class SubPosIp : public ui::Page {
public:
    SubPosIp();

private:
    void arrange(bool) override { showEntries(); }

    void showEntries();
    [[nodiscard]] QLayout* cardGrid();
    [[nodiscard]] QWidget* card(std::size_t index);
    void store() const;
    void markReplied(const QString& address, const QString& name);
    void save();
    [[nodiscard]] Task<> add();
    [[nodiscard]] Task<> ping();
    [[nodiscard]] Task<> scan();

    /// Objects of "ip", "name" and, once that terminal has answered, "replied".
    std::vector<Json> m_entries;
    bool m_scanning = false;
    QBoxLayout* m_body;
};

} // namespace vanu

// The page of one terminal in the walk through the shop's terminals: its float when a shift
// starts, the count of its drawer when a shift ends.
#pragma once

#include "base/task.h"
#include "services/shifts/cash_up_record.h"
#include "services/shifts/report.h"

#include <QBoxLayout>
#include <QWidget>

#include <functional>

namespace vanu {

namespace ui {
class FlowLayout;
class TextField;
class Toggle;
} // namespace ui

class DenominationRows;

struct CashUpTerminal {
    qint64 id = 0;
    QString name;
    /// Moves to the next terminal, or ends the walk.
    std::function<void()> onNext;
};

[[nodiscard]] QString floatPreferenceKey(qint64 terminalId);

/// Counts beside the keypad, or above it on a tall screen.
class CountingPage : public QWidget {
protected:
    void setBody(QBoxLayout* body) { m_body = body; }
    void resizeEvent(QResizeEvent* event) override;

private:
    QBoxLayout* m_body = nullptr;
};

/// The float of a terminal at the start of a shift, counted or typed.
class CashUpStart : public CountingPage {
public:
    explicit CashUpStart(CashUpTerminal terminal);

    /// Once the page shows; a terminal that is skipped saves itself.
    void begin();

private:
    void changed(const QString& key, const QString& text);
    void press(const QString& key);
    [[nodiscard]] Task<> save();
    void nextTerminal();

    CashUpTerminal m_terminal;
    DenominationRows* m_rows;
    ui::TextField* m_float;
    ui::Toggle* m_manual;
    Json m_changedTexts = Json::object();
    bool m_saving = false;
};

/// The count of a terminal's drawer at the end of a shift, against its takings since the start.
class CashUp : public CountingPage {
public:
    CashUp(CashUpTerminal terminal, qint64 startTime, qint64 endTime);

    void begin();

private:
    struct Entry {
        QString name;
        ui::TextField* field;
        double actual = 0;
    };

    /// Reads the terminal's totals and takings since the shift started, once.
    void load();
    void showTotals();
    void press(const QString& key);
    [[nodiscard]] Task<> save();
    void nextTerminal();
    [[nodiscard]] double floatMoney() const;
    /// What the variance is worked out from.
    [[nodiscard]] EndShiftCount countSoFar() const;

    CashUpTerminal m_terminal;
    qint64 m_startTime;
    qint64 m_endTime;
    ReportTotals m_totals;
    DenominationRows* m_rows;
    ui::TextField* m_float;
    std::vector<Entry> m_entries;
    ui::FlowLayout* m_entriesLayout = nullptr;
    QWidget* m_entriesArea = nullptr;
    QWidget* m_totalsText;
    bool m_loaded = false;
    bool m_saving = false;
};

} // namespace vanu

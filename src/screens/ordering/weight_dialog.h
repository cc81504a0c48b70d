// Weighs a product on the serial scale. It gives no result when the reading failed.
#pragma once

#include "protocol/serial_scale/serial_port.h"
#include "ui/dialog.h"

namespace vanu {

class WeightDialog : public ui::DialogOf<double> {
public:
    /// On the port that the settings name.
    WeightDialog();
    explicit WeightDialog(std::unique_ptr<SerialPort> port);

private:
    void opened() override;
    [[nodiscard]] Task<> weigh();
    void showReading(double weight);

    std::unique_ptr<SerialPort> m_port;
    QBoxLayout* m_reading;
    ui::Button* m_ok;
};

} // namespace vanu

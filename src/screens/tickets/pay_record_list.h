// The payments and refunds of one ticket.
#pragma once

#include <QWidget>

namespace vanu {

class PayRecordList : public QWidget {
public:
    explicit PayRecordList(const QString& ticketId);
};

} // namespace vanu

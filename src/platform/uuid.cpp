#include "platform/uuid.h"

#include "platform/time_uuid.h"

#include <QUuid>

namespace vanu {

QString uuidV1()
{
    return QString::fromStdString(makeTimeUuid());
}

QString uuidV4()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace vanu

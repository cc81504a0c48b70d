/*
 * Looks up members of staff by id or PIN and finds the role that belongs to a member. A PIN is
 * matched by its keyed hash, so the installation key must still be the one under which the stored
 * hashes were made. The full list and the PIN search leave out deleted members.
 */
#include "data/staff_access.h"

#include "base/number_text.h"
#include "data/live.h"
#include "store/preference_controller.h"

#include <QMessageAuthenticationCode>
#include <QtEndian>

namespace vanu {

std::optional<StaffObject> StaffAccess::getStaffById(std::optional<qint64> staffId)
{
    return staffId ? m_db.box<StaffObject>().get(*staffId) : std::nullopt;
}

std::vector<StaffObject> StaffAccess::getAllStaffs()
{
    return live<StaffObject>(m_db).find();
}

std::optional<StaffObject> StaffAccess::getCurrentUser(qint64 pin)
{
    return live<StaffObject>(m_db).equal(&StaffObject::pinHash, hashOfPin(pin)).first();
}

std::optional<RolesObject> StaffAccess::getCurrentUserRole(qint64 roleId)
{
    return m_db.box<RolesObject>().get(roleId);
}

std::optional<RolesObject> StaffAccess::roleOf(const StaffObject& member)
{
    const std::optional<qint64> roleId = parseInt64(member.role);
    return roleId ? getCurrentUserRole(*roleId) : std::nullopt;
}

qint64 StaffAccess::hashOfPin(qint64 pin)
{
    const QByteArray key = PreferenceController::current().secrets().installationKey();
    const QByteArray hash =
        QMessageAuthenticationCode::hash(QByteArray::number(pin), key, QCryptographicHash::Sha256);
    // Keeps the first eight of the digest's 32 bytes, read big-endian so that every processor gets
    // the same number.
    return qFromBigEndian<qint64>(hash.constData());
}

} // namespace vanu

// The members of staff and their roles, which only the back office changes.
#pragma once

#include "model/roles_object.h"
#include "model/staff_object.h"

namespace vanu {

class DatabaseController;

class StaffAccess {
public:
    explicit StaffAccess(DatabaseController& db) : m_db(db) {}

    /// Also when deleted.
    [[nodiscard]] std::optional<StaffObject> getStaffById(std::optional<qint64> staffId);
    [[nodiscard]] std::vector<StaffObject> getAllStaffs();
    /// The first live member with that PIN.
    [[nodiscard]] std::optional<StaffObject> getCurrentUser(qint64 pin);
    [[nodiscard]] std::optional<RolesObject> getCurrentUserRole(qint64 roleId);
    /// Nothing when the member's role is no number or is not stored.
    [[nodiscard]] std::optional<RolesObject> roleOf(const StaffObject& member);

    /// What is stored in place of a PIN. Its key lies outside the store, as four digits alone
    /// could be found by trying them all.
    [[nodiscard]] static qint64 hashOfPin(qint64 pin);

private:
    DatabaseController& m_db;
};

} // namespace vanu

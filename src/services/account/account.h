// Signing the terminal in to the shop's account and registering it. The wire keys of both
// exchanges are in account.cpp and nowhere else.
#pragma once

#include "base/task.h"

#include <QString>

#include <optional>

/// Each stores everything or nothing, and on failure throws an Error that is fit to show.
namespace vanu::account {

[[nodiscard]] Task<> logIn(QString email, QString password);

struct Registration {
    /// Absent for a new terminal.
    std::optional<qint64> terminalId;
    QString name;
    QString deviceId;
};

[[nodiscard]] Task<> registerTerminal(Registration registration);

} // namespace vanu::account

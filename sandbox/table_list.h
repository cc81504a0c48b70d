// The tables that the shop keeps, and how each is reached.
#pragma once

#include <QString>

#include <span>

namespace vanu::sandbox {

struct TableInfo {
    /// Also its file's name in the shop's folder and, for a synced table, its path.
    const char* name;
    /// The member that tells its rows apart.
    const char* key = "id";
    /// Where terminals post its rows, if they do.
    const char* postPath = nullptr;
    /// Terminals fetch its changes with a GET.
    bool isFetched = true;
    /// A second member of the key, where each terminal numbers its rows by itself.
    const char* ownerKey = nullptr;
};

[[nodiscard]] std::span<const TableInfo> allTables();

/// Throws for a name that is not listed.
[[nodiscard]] const TableInfo& tableInfo(const QString& name);

} // namespace vanu::sandbox

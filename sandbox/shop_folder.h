// Reads a shop from its folder: one JSON file per table, named after it.
#pragma once

#include "sandbox/ledger.h"
#include "sandbox/port.h"

namespace vanu::sandbox {

/// A file is a list of rows in their wire form, or one object for a table of settings. In any
/// text, "${NAMEPort}" stands for the number of the port NAME, and "${today}" or "${today+2}" for
/// a date.
void seedFromFolder(Ledger& ledger, const QString& folder, PortBook& ports);

/// Adds plain categories, like the last, until there are that many.
void padCategories(Ledger& ledger, int categories);
/// Adds plain products, spread over the categories, until the menu has that many.
void padMenu(Ledger& ledger, int products);

} // namespace vanu::sandbox

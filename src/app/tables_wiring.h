// Joins table service to the event server.
#pragma once

namespace vanu {

void wireTables();

} // namespace vanu

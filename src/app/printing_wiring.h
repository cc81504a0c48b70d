// Joins the print service to the requests that come from other terminals.
#pragma once

namespace vanu {

void wirePrinting();

} // namespace vanu

// Hands back to the system the memory that a large load has freed.
#pragma once

namespace vanu {

/// For after the menu is indexed or a sync is stored: the allocator otherwise keeps what they
/// freed, and a terminal with a large menu stays hundreds of megabytes larger than it needs.
void returnFreedMemory();

} // namespace vanu

/*
 * Has the C runtime release unused heap memory to the system.
 */
#include "platform/free_memory.h"

#include <malloc.h>

namespace vanu {

void returnFreedMemory()
{
    _heapmin();
}

} // namespace vanu

/*
 * Asks glibc to return free heap memory, with no spare kept at the top; with another C library it
 * does nothing.
 */
#include "platform/free_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vanu {

void returnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace vanu

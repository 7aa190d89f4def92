#include "measure/QtFreedMemory.h"

// Any header of the C library says which library it is.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void QtFreedMemory::release()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

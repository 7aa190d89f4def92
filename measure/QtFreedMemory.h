#pragma once

// Gives memory the program has freed back to the system at once. The GNU C
// library keeps freed blocks of its heap for later (a picture of a screen
// is such a block once its size has been freed before); elsewhere, as on
// Windows, blocks that large go back to the system when they are freed, and
// there is nothing to do.
class QtFreedMemory
{
public:
    static void release();
};

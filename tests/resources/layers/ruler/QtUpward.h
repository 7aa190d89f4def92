#pragma once

// A ruler header that reaches up into the window layer: the layer check
// refuses it.
#include "window/MainWindow.h"

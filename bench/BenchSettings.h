#pragma once

#include "app/QtApplication.h"

#include <QCoreApplication>

// The settings of the benchmark's application object.
inline QtSettings *benchSettings()
{
    return static_cast<QtApplication *>(QCoreApplication::instance())->settings();
}

#pragma once

class QString;

// Whether the program runs as an installed copy rather than a portable one.
// An installed copy keeps its settings in the per-user location even where
// it could write beside itself (run as root, by an elevated Windows user or
// under Wine), so that no file the package or installer does not own lands
// among the installed ones and survives their removal.
//
// The Debian package's build is configured as installed (the CMake option
// TAVIMET_INSTALLED_COPY). The Windows installers put the marker file
// kMarkerName beside the executable; the portable zip has none, and an
// executable copied out of the installation folder leaves it behind.
class InstalledCopy
{
public:
    static const char *const kMarkerName;

    // True for the program whose executable lies in strDir.
    static bool isInstalled(const QString &strDir);
};

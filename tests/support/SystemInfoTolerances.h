#pragma once

// How far the Windows side of the system information (run under Wine) may
// stray from the Linux side on the same machine. Wine reports what Linux
// counts as usable for both memory figures, while the Linux side counts the
// installed memory blocks, which include what the kernel keeps for itself;
// the clock may come from a different source.
namespace SystemInfoTolerances {

constexpr double kClock = 0.10;
constexpr double kInstalled = 0.10;
constexpr double kUsable = 0.01;

} // namespace SystemInfoTolerances

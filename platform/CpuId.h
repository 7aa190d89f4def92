#pragma once

#include <string>

// The processor's own description through the x86 CPUID instruction. Plain
// C++, shared by the Windows and Linux sides of the system information (and
// the console check program that runs the Windows side under Wine).
namespace CpuId {

// The brand string of the extended leaves 0x80000002 to 0x80000004, trimmed
// of blanks at both ends; empty on a processor without them or off x86.
std::string brandString();

} // namespace CpuId

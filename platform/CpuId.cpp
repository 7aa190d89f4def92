#include "platform/CpuId.h"

#if defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
#include <intrin.h>
#define TAVIMET_HAS_CPUID 1
#elif (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
#include <cpuid.h>
#define TAVIMET_HAS_CPUID 1
#endif

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr unsigned kExtendedLeaves = 0x80000000u;
constexpr unsigned kFirstBrandLeaf = 0x80000002u;
constexpr unsigned kLastBrandLeaf = 0x80000004u;
constexpr std::size_t kLeafBytes = 16;
constexpr std::size_t kBrandBytes = (kLastBrandLeaf - kFirstBrandLeaf + 1) * kLeafBytes;

// EAX, EBX, ECX and EDX after CPUID with the given leaf.
using Registers = std::array<unsigned, 4>;

Registers cpuid(unsigned nLeaf)
{
    Registers registers{};
#if defined(_MSC_VER) && defined(TAVIMET_HAS_CPUID)
    int values[4] = {};
    __cpuid(values, static_cast<int>(nLeaf));
    std::copy(std::begin(values), std::end(values), registers.begin());
#elif defined(TAVIMET_HAS_CPUID)
    __cpuid(nLeaf, registers[0], registers[1], registers[2], registers[3]);
#else
    (void)nLeaf;
#endif
    return registers;
}

std::string trimmed(const std::string &text)
{
    const char *const blanks = " \t\r\n\v\f";
    const std::size_t nFirst = text.find_first_not_of(blanks);
    if (nFirst == std::string::npos)
        return std::string();
    return text.substr(nFirst, text.find_last_not_of(blanks) - nFirst + 1);
}

} // namespace

namespace CpuId {

std::string brandString()
{
    const unsigned nHighest = cpuid(kExtendedLeaves)[0];
    // One byte more than the leaves fill, so the text always ends.
    char brand[kBrandBytes + 1] = {};
    // Leaves past the brand leaves carry nothing for the brand; stopping
    // there also keeps a nonsensical highest leaf from running for ever.
    const unsigned nLast = std::min(nHighest, kLastBrandLeaf);
    for (unsigned nLeaf = kFirstBrandLeaf; nHighest >= kFirstBrandLeaf && nLeaf <= nLast; ++nLeaf)
        std::memcpy(brand + (nLeaf - kFirstBrandLeaf) * kLeafBytes, cpuid(nLeaf).data(),
                    kLeafBytes);
    return trimmed(std::string(brand));
}

} // namespace CpuId

#pragma once
// The bytes of [p, p + n) in pages held in memory; -1 once unmapped.
#include <algorithm>
#include <cstddef>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

inline long Residenti(const char *p, std::size_t n)
{
    const std::size_t pagina = std::size_t(sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> stato((n + pagina - 1) / pagina);
    if (mincore(const_cast<char *>(p), n, stato.data()) != 0)
        return -1;
    return long(std::count_if(stato.begin(), stato.end(), [](unsigned char s) { return s & 1; }) * pagina);
}

#include "HugePages.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace quenoro {

void restartWithHugePages(char** argv) {
    constexpr const char* name = "GLIBC_TUNABLES";
    constexpr const char* hugePages = "glibc.malloc.hugetlb=1";
    const char* tunables = std::getenv(name);
    if (tunables && std::strstr(tunables, "glibc.malloc.hugetlb"))
        return; // set already, by the start before this one or by the caller
    const std::string value =
        tunables && *tunables ? std::string(tunables) + ":" + hugePages : hugePages;
    if (setenv(name, value.c_str(), 1) == 0)
        execv("/proc/self/exe", argv);
}

} // namespace quenoro

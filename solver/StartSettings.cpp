/*
 * Restarts the program once through /proc/self/exe with glibc's huge-page tunable and a BLAS
 * thread count in its environment, unless both are set already. If either variable cannot be set,
 * or execv fails, it returns and the run goes on unchanged.
 */
#include "StartSettings.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace quenoro {

namespace {

constexpr const char* tunablesName = "GLIBC_TUNABLES";
constexpr const char* hugePages = "glibc.malloc.hugetlb=1";
constexpr const char* blasThreadsName = "OPENBLAS_NUM_THREADS";

bool hugePagesSet() {
    const char* tunables = std::getenv(tunablesName);
    return tunables && std::strstr(tunables, "glibc.malloc.hugetlb");
}

bool setHugePages() {
    const char* tunables = std::getenv(tunablesName);
    // Appending after a colon keeps any tunables already in the variable.
    const std::string value =
        tunables && *tunables ? std::string(tunables) + ":" + hugePages : hugePages;
    return setenv(tunablesName, value.c_str(), 1) == 0;
}

} // namespace

void restartWithStartSettings(char** argv) {
    // Set already, by the start before this one or by the caller, are left as they are.
    const bool tunables = hugePagesSet();
    const bool blasThreads = std::getenv(blasThreadsName) != nullptr;
    if (tunables && blasThreads)
        return;
    if (!tunables && !setHugePages())
        return;
    if (!blasThreads && setenv(blasThreadsName, "1", 1) != 0)
        return;
    // Both variables are now set, so the restarted program returns at the first check instead of
    // starting again.
    execv("/proc/self/exe", argv);
}

} // namespace quenoro

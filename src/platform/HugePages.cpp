#include "platform/HugePages.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace korv {

void restartWithHugePages(char** argv) {
    constexpr const char* name = "GLIBC_TUNABLES";
    constexpr const char* hugePages = "glibc.malloc.hugetlb=1";
    const char* tunables = std::getenv(name);
    if (tunables && std::strstr(tunables, "glibc.malloc.hugetlb"))
        return; // set already: by the first start, or by whoever started us
    std::string value = hugePages;
    if (tunables && *tunables)
        value = std::string(tunables) + ":" + value;
    // By its own path, not by /proc/self/exe, so that the system lists it under its own name.
    std::error_code failed;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (!failed && setenv(name, value.c_str(), 1) == 0)
        execv(self.c_str(), argv);
}

} // namespace korv

#include "os/ProgramSearch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace os {

namespace {

bool IsExecutableFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string FindProgram(std::string_view name) {
    if (name.empty()) return {};
    if (name.find('/') != std::string_view::npos) {
        std::string path(name);
        return IsExecutableFile(path) ? path : std::string();
    }
    const char* search = std::getenv("PATH");
    // POSIX leaves an unset PATH to the implementation; this is glibc's choice.
    const std::string_view folders = search ? search : "/bin:/usr/bin";
    for (size_t start = 0; start <= folders.size();) {
        size_t end = folders.find(':', start);
        if (end == std::string_view::npos) end = folders.size();
        // An empty entry means the current folder.
        std::string folder(folders.substr(start, end - start));
        if (folder.empty()) folder = ".";
        const std::string path = folder + "/" + std::string(name);
        if (IsExecutableFile(path)) return path;
        start = end + 1;
    }
    return {};
}

}  // namespace os

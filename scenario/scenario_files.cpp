/*
 * Turns command-line arguments into the ordered list of scenario files and loads each one whole.
 * ScenarioPaths expands a folder into its *.scn entries and records a problem string when a folder
 * cannot be listed or holds none. ReadScenarioFile then reads each path. Both report failures
 * through Reason's short wording.
 */
#include "scenario/scenario_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

// Maps errno to the short words messages use: ENOENT and ENOTDIR both read as no such file, and
// any other code falls back to strerror.
std::string Reason(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR: return "no such file";
    case EISDIR: return "is a directory";
    case EACCES:
    case EPERM: return "permission denied";
    default: return std::strerror(error);
    }
}

}  // namespace

bool ReadScenarioFile(const std::string& path, std::string& text, std::string& reason) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        reason = Reason(errno);
        return false;
    }
    struct stat status {};
    // Opening a directory read-only can succeed, so fstat catches it here and reports it as EISDIR
    // would.
    if (fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        close(fd);
        reason = Reason(EISDIR);
        return false;
    }
    text.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
            text.append(buffer, size_t(got));
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            reason = Reason(errno);
            close(fd);
            return false;
        }
    }
    close(fd);
    return true;
}

std::vector<ScenarioPath> ScenarioPaths(const std::vector<std::string>& arguments) {
    namespace fs = std::filesystem;
    std::vector<ScenarioPath> paths;
    for (const std::string& argument : arguments) {
        std::error_code error;
        if (!fs::is_directory(argument, error)) {
            paths.push_back({argument, ""});
            continue;
        }
        std::vector<std::string> found;
        for (fs::directory_iterator entry(argument, error), end; !error && entry != end; entry.increment(error))
            if (entry->path().extension() == ".scn") found.push_back((fs::path(argument) / entry->path().filename()).string());
        if (error) {
            paths.push_back({argument, "cannot read the folder: " + Reason(error.value())});
            continue;
        }
        if (found.empty()) paths.push_back({argument, "expected scenario files (*.scn) in the folder, found none"});
        std::sort(found.begin(), found.end());
        for (const std::string& path : found) paths.push_back({path, ""});
    }
    return paths;
}

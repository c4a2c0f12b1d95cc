// Lists a folder with the status of each entry, as the least that any dialog has to do, and reports
// as the dialogs do: compare_bare FOLDER ROWS

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

double peakMegabytes()
{
    FILE *status = std::fopen("/proc/self/status", "r");
    char line[256];
    long kilobytes = 0;
    while (status && std::fgets(line, sizeof line, status)) {
        if (std::sscanf(line, "VmHWM: %ld kB", &kilobytes) == 1)
            break;
    }
    if (status)
        std::fclose(status);
    return double(kilobytes) / 1024;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return 2;
    DIR *folder = opendir(argv[1]);
    if (!folder)
        return 1;

    long count = 0;
    struct stat status;
    while (const dirent *entry = readdir(folder)) {
        if (!std::strcmp(entry->d_name, ".") || !std::strcmp(entry->d_name, ".."))
            continue;
        if (fstatat(dirfd(folder), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0)
            ++count;
    }
    closedir(folder);
    if (count != std::atol(argv[2]))
        return 1;
    std::printf("shown\n0 %f\n", peakMegabytes());
    return 0;
}

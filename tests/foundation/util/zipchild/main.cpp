// Packs folders into one archive file for the ZIP helper tests that must
// interrupt or starve a writer from outside.
//
//   alternate <folder A> <folder B> <archive>: packs A, then B, then A ... into
//       the archive until killed, printing the folder's letter after each
//       complete archive.
//   limited <bytes> <folder> <archive>: packs the folder once with the file
//       size limit set to <bytes>, so writing beyond it fails; exits 0 when
//       the packing reports success, 1 otherwise.

#include "foundation/util/ziphelper.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

int alternate(const char* first, const char* second, const char* archive)
{
    orv::foundation::util::ZipHelper helpers[] = {orv::foundation::util::ZipHelper(first),
                                                  orv::foundation::util::ZipHelper(second)};
    for (int round = 0;; round ^= 1) {
        if (!helpers[round].deflate(archive))
            return 1;
        std::printf("%c\n", round == 0 ? 'A' : 'B');
        std::fflush(stdout);
    }
}

int limited(const char* bytes, const char* folder, const char* archive)
{
    // Past the limit a write fails with EFBIG instead of raising SIGXFSZ.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlim_t limit = std::strtoull(bytes, nullptr, 10);
    const rlimit size_limit{limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &size_limit) != 0)
        return 2;
    return orv::foundation::util::ZipHelper(folder).deflate(archive) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "alternate" && argc == 5)
        return alternate(argv[2], argv[3], argv[4]);
    if (mode == "limited" && argc == 5)
        return limited(argv[2], argv[3], argv[4]);
    std::fprintf(stderr, "usage: %s alternate <folder A> <folder B> <archive> | limited <bytes> <folder> <archive>\n",
                 argv[0]);
    return 2;
}

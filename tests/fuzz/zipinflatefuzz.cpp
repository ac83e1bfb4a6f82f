// Document archives: ZipHelper::inflate extracts an archive from outside into
// a fresh folder, and ZipBasePersistor::peek reads its meta record. Whatever
// the archive holds, every file and folder it creates stays inside the
// extraction folder.

#include "foundation/data/persistence/zipbasepersistor.h"
#include "foundation/util/ziphelper.h"
#include "fuzzinput.h"

#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace {

// The names in `folder`.
std::set<fs::path> names_in(const fs::path& folder)
{
    std::set<fs::path> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename());
    return names;
}

// The folders of the run: the archive lies beside the extraction folder, and
// the process's working folder keeps the names it had.
struct Folders
{
    QTemporaryDir root;
    fs::path base = fs::absolute(root.path().toStdString());
    fs::path archive = base / "input.zip";
    fs::path extraction = base / "extraction";
    fs::path work = fs::current_path();
    std::set<fs::path> work_names = names_in(work);
};

Folders& folders()
{
    static Folders made;
    return made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Folders& run = folders();
    {
        std::ofstream out(run.archive, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    fs::remove_all(run.extraction);
    fs::create_directories(run.extraction);

    orv::foundation::util::ZipHelper helper(run.extraction);
    helper.set_limits(64, 1024 * 1024);
    helper.inflate(run.archive);
    orv::foundation::data::persistence::ZipBasePersistor::peek(run.archive);

    // Nothing may land beside the extraction folder or in the working folder.
    if (names_in(run.base) != std::set<fs::path>{"input.zip", "extraction"} || names_in(run.work) != run.work_names)
        std::abort();
    return 0;
}

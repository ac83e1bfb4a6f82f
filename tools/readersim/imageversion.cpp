/*
 * Reads the version from the head of an image, giving up with no value at the first check that
 * fails: mark, line feed, digits, range.
 */
#include "tools/readersim/imageversion.h"

#include <algorithm>

namespace orv::tools::readersim {

std::optional<std::uint32_t> imageVersion(const QByteArray& image)
{
    const QByteArrayView mark(ImageVersionMark.data(), qsizetype(ImageVersionMark.size()));
    if (!image.startsWith(mark))
        return std::nullopt;
    // Ten digits hold every 32-bit version; a longer run is no version.
    constexpr qsizetype maxDigits = 10;
    const qsizetype end = image.indexOf('\n', mark.size());
    if (end < 0 || end == mark.size() || end - mark.size() > maxDigits)
        return std::nullopt;
    const QByteArray digits = image.mid(mark.size(), end - mark.size());
    // Checked by hand because toULongLong would also accept a sign or surrounding spaces.
    if (!std::all_of(digits.cbegin(), digits.cend(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    bool ok = false;
    const qulonglong version = digits.toULongLong(&ok);
    // Ten digits can still be too large: 4294967295 passes, 4294967296 does not.
    if (!ok || version > 0xFFFFFFFFull)
        return std::nullopt;
    return std::uint32_t(version);
}

} // namespace orv::tools::readersim

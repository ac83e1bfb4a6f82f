#pragma once

#include "foundation/logging/category.h"
#include "foundation/util/fmtformat.h"

#include <QString>

#include <spdlog/spdlog.h>

#include <memory>

namespace orv::foundation::logging::detail {

// The logger registered under the category's name, or the default logger when
// the category has none. Callers ask for it at each log call and do not keep it.
std::shared_ptr<spdlog::logger> logger(const Category& category);

} // namespace orv::foundation::logging::detail

// A QString log argument is formatted as its UTF-8 text, with the usual text
// format specifications.
template <>
struct fmt::formatter<QString> : fmt::formatter<std::string_view>
{
    template <typename FormatContext>
    auto format(const QString& text, FormatContext& ctx) const
    {
        const QByteArray utf8 = text.toUtf8();
        return fmt::formatter<std::string_view>::format(
            std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())), ctx);
    }
};

#pragma once

// <fmt/format.h> with its formatting core taken from the shared fmt library.
//
// fmt 9 defines detail::vformat_to<char>, which every fmt::format_to and every
// spdlog line reaches, in its header without an explicit instantiation
// declaration, although libfmt exports that instantiation. Each unit that
// formats would otherwise compile the whole formatting core again (integer,
// floating-point and pointer writers, about 1.5 s a unit); include this header
// in place of <fmt/format.h>, and the precompiled headers hold it.

#include <fmt/format.h>

#if FMT_VERSION >= 90000 && FMT_VERSION < 100000 && !defined(FMT_HEADER_ONLY)
namespace fmt {
inline namespace v9 {
namespace detail {
extern template void vformat_to<char>(buffer<char>& buf, basic_string_view<char> fmt,
                                      basic_format_args<FMT_BUFFER_CONTEXT(type_identity_t<char>)> args,
                                      locale_ref loc);
} // namespace detail
} // namespace v9
} // namespace fmt
#endif

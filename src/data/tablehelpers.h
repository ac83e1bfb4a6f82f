#pragma once

// Conversions of stored table cells for the table and layout models.

#include "foundation/data/module/v3/table.h"

#include <QVariant>

#include <optional>

namespace data {

// A missing cell gives an invalid variant, a text a QString, an integer an
// int, a number a double, an identifier its 36-character lower-case text
// (8-4-4-4-12, no braces) as QString.
QVariant to_qvariant(const std::optional<orv::foundation::data::module::v3::Table::Value>& cell);

} // namespace data

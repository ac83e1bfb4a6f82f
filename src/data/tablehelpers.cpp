/*
 * Maps an optional stored cell to a QVariant, choosing the conversion for each cell type at
 * compile time.
 */
#include "data/tablehelpers.h"

#include <boost/uuid/uuid_io.hpp>

#include <type_traits>

namespace data {

QVariant to_qvariant(const std::optional<orv::foundation::data::module::v3::Table::Value>& cell)
{
    namespace values = orv::foundation::data::v1;
    if (!cell)
        return {};
    return std::visit([](const auto& value) -> QVariant {
        using Value = std::remove_cvref_t<decltype(value)>;
        // The final branch hands its value to the uuid to_string, so a new cell type needs its own
        // branch before it.
        if constexpr (std::is_same_v<Value, values::StringValue>)
            return QString::fromStdString(value.value);
        else if constexpr (std::is_same_v<Value, values::Int32Value>)
            return static_cast<int>(value.value);
        else if constexpr (std::is_same_v<Value, values::DoubleValue>)
            return static_cast<double>(value.value);
        else
            return QString::fromStdString(boost::uuids::to_string(value.value));
    }, cell->as_variant());
}

} // namespace data

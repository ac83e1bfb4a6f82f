/*
 * Lifts a stored common record over the four version steps in which a module's record changed
 * shape. Each migrate first builds the new head with next_head, then passes the module list
 * through an overload set: lambdas that name a changed type rebuild it, and detail::carry_all
 * stands in for the rest. Tables go cell by cell through convert_table_cells, whether they are
 * modules of their own or the standards inside a regression workflow. Nothing is shared between
 * calls and the source stays untouched.
 */
#include "foundation/data/common/commonmigrations.h"

#include <utility>

namespace orv::foundation::data {

namespace {

namespace m1 = module::v1;
namespace m2 = module::v2;
namespace m3 = module::v3;
namespace m4 = module::v4;

// Joins several callables into one overload set. A lambda that names a module type exactly wins
// over a generic one that would match it equally well, so a specific conversion takes precedence
// whatever its place in the list.
template <typename... Fs>
struct Overloaded : Fs...
{
    using Fs::operator()...;
};
template <typename... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

// The head of the next version: same-named fields copied, marked as migrated.
template <typename To, typename From>
To next_head(const From& from)
{
    To to;
    detail::copy_same_named_fields<false>(from, to);
    // Set after the copy, so that a flag copied from the source cannot overwrite it.
    to.migrated = true;
    return to;
}

// A table of the next version with the same id, urn and headers, each present
// cell converted by `convert` and each empty cell left empty.
template <typename ToTable, typename FromTable, typename Convert>
ToTable convert_table_cells(const FromTable& from, Convert convert)
{
    ToTable to;
    to.id = from.id;
    to.urn = from.urn;
    to.headers = from.headers;
    to.items.reserve(from.items.size());
    for (const auto& row : from.items) {
        // The reference stays valid for the whole iteration, because nothing else is added to the
        // items until the next row.
        auto& out = to.items.emplace_back();
        out.reserve(row.size());
        for (const auto& cell : row) {
            // An empty cell still takes its place, so later cells stay under their headers: a row
            // of 5, empty, 7 gives three cells again, the middle one empty.
            if (!cell)
                out.emplace_back();
            else
                out.emplace_back(convert(*cell));
        }
    }
    return to;
}

// Cells keep their alternative and value; the next cell type only adds one.
m2::Table to_v2_table(const m1::Table& from)
{
    return convert_table_cells<m2::Table>(from, [](const auto& cell) {
        // The wider variant is built from the held value itself and takes the alternative of that
        // same type, so an integer 7 stays an integer and does not become 7.0.
        return std::visit([](const auto& v) { return m2::Table::Cell::value_type(v); }, cell);
    });
}

// Untagged cells become value records tagged by their kind.
m3::Table to_v3_table(const m2::Table& from)
{
    // One overload for each cell alternative, chosen by exact type: the integer 3 becomes an
    // Int32Value and 3.0 a DoubleValue. A new alternative needs its own overload, since an
    // implicit conversion could otherwise accept it unnoticed, as the integer one would a bool.
    struct ToValue
    {
        m3::Table::Value operator()(const std::string& v) const { return data::v1::StringValue{v}; }
        m3::Table::Value operator()(std::int32_t v) const { return data::v1::Int32Value{v}; }
        m3::Table::Value operator()(double v) const { return data::v1::DoubleValue{v}; }
        m3::Table::Value operator()(const boost::uuids::uuid& v) const { return data::v1::UuidValue{v}; }
    };
    return convert_table_cells<m3::Table>(from, [](const auto& cell) { return std::visit(ToValue{}, cell); });
}

// Only DoubleValue changes its type here. The plain overload beats the generic one for it, while
// every other value, Int32Value included, is returned as it is.
struct ToV4Value
{
    m4::Table::Value operator()(const data::v1::DoubleValue& v) const
    {
        return data::v2::DoubleValue{v.value, std::nullopt};
    }
    m4::Table::Value operator()(const auto& v) const { return v; }
};

// Numbers gain a display form, absent at first.
m4::Table to_v4_table(const m3::Table& from)
{
    return convert_table_cells<m4::Table>(
        from, [](const auto& cell) { return std::visit(ToV4Value{}, cell.as_variant()); });
}

std::vector<m2::FittingParameter> to_v2_parameters(const std::vector<m1::FittingParameter>& from)
{
    // Goes through the math parameters as the form both versions understand, so only what that
    // form holds reaches the new record.
    return m2::from_math_parameters(m1::to_math_parameters(from));
}

} // namespace

common::v2::CommonData Migrator<common::v1::CommonData>::migrate(const common::v1::CommonData& from)
{
    using ToModule = common::v2::Module;
    auto to = next_head<common::v2::CommonData>(from);
    to.modules = detail::convert_modules<ToModule>(from.modules, Overloaded{
        [](const m1::CuvetteMultiReadoutWorkflow& m) -> ToModule {
            // Filled by position: the literal true lands between with_standard and readout_count.
            // Neighbouring switches are easily swapped without a compile error, so keep this order
            // in step with the record.
            return m2::CuvetteMultiReadoutWorkflow{m.id, m.urn, m.with_blank, m.with_standard, true,
                                                   m.readout_count, m.wait_time_seconds, m.evaluation_formula,
                                                   m.evaluation_unit};
        },
        [](const m1::Table& m) -> ToModule { return to_v2_table(m); },
        detail::carry_all<ToModule>(),
    });
    return to;
}

common::v5::CommonData Migrator<common::v4::CommonData>::migrate(const common::v4::CommonData& from)
{
    using ToModule = common::v5::Module;
    auto to = next_head<common::v5::CommonData>(from);
    // Version 4 holds no creation time to take over, so a record last modified at time T also
    // reports T as created.
    to.last_user_modified = from.last_modified;
    to.created = from.last_modified;
    to.modules = detail::convert_modules<ToModule>(from.modules, Overloaded{
        [](const m2::CuvetteMultiReadoutWorkflow& m) -> ToModule {
            // Because the id is made during the migration, migrating the same stored record twice
            // gives two results that differ in it.
            m1::AnnotatedFormula formula; // a fresh id, no urn, no flags
            formula.text = m.evaluation_formula;
            return m3::CuvetteMultiReadoutWorkflow{m.id, m.urn, m.with_blank, m.with_standard, m.with_dilution,
                                                   m.readout_count, m.wait_time_seconds, std::move(formula),
                                                   m.evaluation_unit};
        },
        [](const m1::CuvetteRegressionWorkflow& m) -> ToModule {
            // The standards table is nested in the workflow, where the table lambda below does not
            // reach it, so it is converted here.
            return m2::CuvetteRegressionWorkflow{m.id, m.urn, m.with_blank, m.with_dilution, m.fitting_method,
                                                 m.with_standards, to_v3_table(m.standards),
                                                 to_v2_parameters(m.fitting_parameters), m.concentration_unit};
        },
        [](const m1::FittingParameters& m) -> ToModule {
            return m2::FittingParameters{m.id, m.urn, to_v2_parameters(m.parameters)};
        },
        [](const m2::Table& m) -> ToModule { return to_v3_table(m); },
        detail::carry_all<ToModule>(),
    });
    return to;
}

common::v7::CommonData Migrator<common::v6::CommonData>::migrate(const common::v6::CommonData& from)
{
    using ToModule = common::v7::Module;
    auto to = next_head<common::v7::CommonData>(from);
    // Only tables that are modules themselves are converted. A regression workflow is carried
    // whole, and its standards keep their table version.
    to.modules = detail::convert_modules<ToModule>(from.modules, Overloaded{
        [](const m3::Table& m) -> ToModule { return to_v4_table(m); },
        detail::carry_all<ToModule>(),
    });
    return to;
}

common::v8::CommonData Migrator<common::v7::CommonData>::migrate(const common::v7::CommonData& from)
{
    using ToModule = common::v8::Module;
    auto to = next_head<common::v8::CommonData>(from);
    to.modules = detail::convert_modules<ToModule>(from.modules, Overloaded{
        [](const m2::CuvetteRegressionWorkflow& m) -> ToModule {
            return m3::CuvetteRegressionWorkflow{m.id, m.urn, m.with_blank, m.with_dilution, m.fitting_method,
                                                 m.with_standards, m.standards, m.fitting_parameters,
                                                 m.concentration_unit, m1::FittingWeightMode::Unit};
        },
        detail::carry_all<ToModule>(),
    });
    return to;
}

} // namespace orv::foundation::data

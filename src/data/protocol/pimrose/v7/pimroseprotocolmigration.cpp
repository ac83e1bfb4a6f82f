#include "data/protocol/pimrose/v7/pimroseprotocolmigration.h"

#include "data/shortnamemigration.h"

#include <variant>

namespace data::protocol::pimrose::v7 {

namespace short_token_detail {

namespace modules = orv::foundation::data::module;

struct ShortTokenRewrite
{
    void operator()(modules::v3::CuvetteMultiReadoutWorkflow& workflow) const
    {
        migrate_formula_tokens(workflow.evaluation_formula);
    }
    void operator()(modules::v1::AssayValidation& validation) const
    {
        for (auto& criterion : validation.criteria)
            migrate_formula_tokens(criterion.formula);
    }
    void operator()(modules::v2::CuvetteRegressionWorkflow& workflow) const
    {
        migrate_regression_standards_short_name(workflow.standards);
    }
    void operator()(auto&) const {}
};

} // namespace short_token_detail

void migrate_formula_tokens(orv::foundation::data::module::v1::AnnotatedFormula& formula)
{
    migrate_formula_text_to_short_tokens(formula.text);
}

void migrate_regression_standards_short_name(orv::foundation::data::module::v3::Table& table)
{
    insert_short_name_column(table, "ST_");
}

void migrate_common_data(orv::foundation::data::common::v7::CommonData& common)
{
    for (auto& module : common.modules)
        std::visit(short_token_detail::ShortTokenRewrite{}, module.as_variant());
}

} // namespace data::protocol::pimrose::v7

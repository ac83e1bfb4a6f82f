#pragma once

#include "foundation/flow/formularesult.h"
#include "foundation/flow/node.h"

#include <string>
#include <tuple>

namespace orv::foundation::flow {

// Evaluates one formula ("Formula") over every variable set ("Environments");
// "Results" holds one value or error per variable set, in order.
template <typename T>
class EnvironmentBatchEvaluator
    : public Node<std::tuple<std::string, FormulaEnvironments>, std::tuple<FormulaResults<T>>>
{
public:
    EnvironmentBatchEvaluator(Graph& graph, std::string_view name)
        : Node<std::tuple<std::string, FormulaEnvironments>, std::tuple<FormulaResults<T>>>(graph, name)
    {
        this->template input<0>().set_name("Formula");
        this->template input<1>().set_name("Environments");
        this->template output<0>().set_name("Results");
    }

protected:
    void update_impl() override
    {
        auto& formula_input = this->template input<0>();
        if (formula_input.dirty())
            m_formula.set_expression(formula_input.value(), 1);
        m_formula.clear_environment();
        const FormulaEnvironments environments = this->template input<1>().value();
        FormulaResults<T> results;
        results.reserve(environments.size());
        for (const auto& environment : environments) {
            m_formula.set_environment(environment);
            results.push_back(to_formula_result<T>(m_formula.value()));
        }
        this->template output<0>().set_value(std::move(results));
    }

private:
    math::Formula m_formula;
};

} // namespace orv::foundation::flow

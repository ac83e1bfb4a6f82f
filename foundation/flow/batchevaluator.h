#pragma once

#include "foundation/flow/formularesult.h"
#include "foundation/flow/node.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace orv::foundation::flow {

// Evaluates formula i ("Formulas") over variable set i ("Environments");
// "Results" holds one value or error per formula. A formula without a
// variable set of its own keeps the one it had before.
template <typename T>
class BatchEvaluator
    : public Node<std::tuple<std::vector<std::string>, FormulaEnvironments>, std::tuple<FormulaResults<T>>>
{
public:
    BatchEvaluator(Graph& graph, std::string_view name)
        : Node<std::tuple<std::vector<std::string>, FormulaEnvironments>, std::tuple<FormulaResults<T>>>(graph,
                                                                                                           name)
    {
        this->template input<0>().set_name("Formulas");
        this->template input<1>().set_name("Environments");
        this->template output<0>().set_name("Results");
    }

protected:
    void update_impl() override
    {
        auto& formulas_input = this->template input<0>();
        if (formulas_input.dirty()) {
            const std::vector<std::string> texts = formulas_input.value();
            m_formulas.resize(texts.size());
            for (std::size_t i = 0; i < texts.size(); ++i)
                m_formulas[i].set_expression(texts[i], 1);
        }
        auto& environments_input = this->template input<1>();
        if (environments_input.dirty()) {
            // Read once: the consuming read also marks the new sets as seen
            // when there are no formulas to give them to.
            const FormulaEnvironments environments = environments_input.value();
            const std::size_t count = std::min(environments.size(), m_formulas.size());
            for (std::size_t i = 0; i < count; ++i)
                m_formulas[i].set_environment(environments[i]);
        }
        FormulaResults<T> results;
        results.reserve(m_formulas.size());
        for (const auto& formula : m_formulas)
            results.push_back(to_formula_result<T>(formula.value()));
        this->template output<0>().set_value(std::move(results));
    }

private:
    std::vector<math::Formula> m_formulas;
};

} // namespace orv::foundation::flow

#pragma once

// A Pimrose assay with its evaluation graph, and the results it writes as
// texts.
#include "pimroseassayfixture.h"

#include "data/assay/pimrose/pimroseevaluationgraph.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace pimrose_assay_test {

using data::assay::pimrose::PimroseEvaluationGraph;

// Each cell as text, numbers with three decimals.
inline std::vector<std::vector<std::string>> result_texts(const PimroseAssay& assay, data::LabelType type)
{
    std::vector<std::vector<std::string>> rows;
    for (const auto& row : assay.result(type)) {
        rows.emplace_back();
        for (const auto& cell : row) {
            if (const auto* text = std::get_if<std::string>(&cell))
                rows.back().push_back(*text);
            else if (const auto* number = std::get_if<data::LabelResultNumber>(&cell))
                rows.back().push_back(fmt::format("{:.3f}", number->first));
        }
    }
    return rows;
}

// The cells of one result row as the views show them.
inline std::vector<std::string> displayed_row(const PimroseAssay& assay, data::LabelType type, std::size_t row)
{
    const auto rows = assay.result(type);
    std::vector<std::string> texts;
    for (const auto& cell : rows.at(row))
        texts.push_back(
            data::assay::detail::format_label_result_cell(cell, data::QuantityAffixMode::PrefixAndSuffix).toStdString());
    return texts;
}

inline std::vector<std::string> node_names(PimroseEvaluationGraph& graph)
{
    std::vector<std::string> names;
    for (const auto& node : graph.evaluation_nodes())
        names.emplace_back(node->name());
    return names;
}

// The Pimrose assay fixture with an evaluation graph over a new assay.
class PimroseEvaluationGraphTest : public PimroseAssayTest
{
protected:
    // A new assay of the fixture's protocol as it stands now, and its graph
    // as the job manager makes it.
    void start()
    {
        use(std::make_shared<PimroseAssay>(*protocol));
        graph = std::make_shared<PimroseEvaluationGraph>(assay);
    }

    void make_kinetic(bool with_blank)
    {
        protocol->set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
        protocol->set_with_blank(with_blank);
    }

    // The names of the graph's nodes start with `expected`; the rest are the
    // validation's.
    void expect_nodes(const std::vector<std::string>& expected)
    {
        const auto names = node_names(*graph);
        ASSERT_GE(names.size(), expected.size());
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + static_cast<long>(expected.size())),
                  expected);
        for (std::size_t index = expected.size(); index < names.size(); ++index)
            EXPECT_EQ(names[index].find(": "), std::string::npos) << names[index];
    }

    // An enabled validation criterion of the protocol at `index`.
    void add_criterion(std::size_t index, std::string name, std::string formula, bool corrected)
    {
        data::protocol::BaseProtocol::Criterion criterion;
        criterion.enabled = true;
        criterion.name = std::move(name);
        criterion.formula.text = std::move(formula);
        criterion.formula.use_blank_correction = corrected;
        protocol->add_validation_criteria(index, criterion);
    }

    // Updates the graph and lists the result signals that update emitted.
    std::vector<std::string> update_and_list_results()
    {
        journal->clear();
        graph->update();
        std::vector<std::string> written;
        for (const auto& entry : journal->entries()) {
            if (entry.find("result_changed") != std::string::npos)
                written.push_back(entry);
        }
        return written;
    }

    std::shared_ptr<PimroseEvaluationGraph> graph;
};

} // namespace pimrose_assay_test

#pragma once

// The concentrations a Pimrose assay shows on the results page, compared with
// a single evaluation of its readings: shared by the regression graph's tests
// and the readout rig's.

#include "data/assay/pimrose/pimroseassay.h"
#include "data/assay/pimrose/pimroseassayserializer.h"
#include "data/assay/pimrose/pimroseevaluationgraph.h"
#include "data/assay/resultmodel.h"
#include "data/fittingsparametersaccessor.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace orv::test::shown_concentrations {

using data::assay::pimrose::PimroseAssay;
using Texts = std::vector<std::string>;

// A new assay read from the stored form of `original`.
inline std::shared_ptr<PimroseAssay> stored_and_read(const PimroseAssay& original)
{
    using Serializer = orv::foundation::data::Serializer<PimroseAssay::Record>;
    auto read = std::make_shared<PimroseAssay>(Serializer::deserialize(Serializer::serialize(original.data())));
    QCoreApplication::sendPostedEvents();
    return read;
}

// The concentration cells of a table as the results page shows them.
inline Texts shown(const std::shared_ptr<PimroseAssay>& assay, data::LabelType type)
{
    const auto header = assay->result_header(type);
    const auto column = std::find(header.begin(), header.end(), "concentration");
    Texts texts;
    if (column == header.end())
        return texts;
    data::assay::ResultModel model(assay, type);
    const auto at = static_cast<int>(column - header.begin());
    for (int row = 0; row < model.rowCount(); ++row)
        texts.push_back(model.data(model.index(row, at)).toString().toStdString());
    return texts;
}

// The readings so far, evaluated once by a graph that saw no other.
inline Texts single_evaluation(const PimroseAssay& measured, data::LabelType type)
{
    const auto fresh = stored_and_read(measured);
    data::assay::pimrose::PimroseEvaluationGraph once(fresh);
    once.update();
    return shown(fresh, type);
}

inline std::string failed_text()
{
    return qtTrId("quantity-fit-failed").toStdString();
}

// What the assay shows now agrees with a single evaluation of its readings;
// without a curve no standard or sample has a concentration, no sample point
// a finite one, and the assay holds no fitted parameters.
inline void expect_shown_as_evaluated_once(const std::shared_ptr<PimroseAssay>& assay)
{
    for (const auto type : {data::LabelType::Standard, data::LabelType::Sample}) {
        SCOPED_TRACE(static_cast<int>(type));
        const auto texts = shown(assay, type);
        EXPECT_EQ(texts, single_evaluation(*assay, type));
        if (assay->fitting_error()) {
            for (const auto& text : texts)
                EXPECT_EQ(text, failed_text());
        }
    }
    if (assay->fitting_error()) {
        for (const auto& point : assay->fitting_result(data::LabelType::Sample))
            EXPECT_FALSE(std::isfinite(point.x)) << point.y;
        EXPECT_TRUE(assay->fitting_parameters()->parameters().empty());
    }
}

} // namespace orv::test::shown_concentrations

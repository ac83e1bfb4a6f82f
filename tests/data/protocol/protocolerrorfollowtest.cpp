// The error marks follow a person's edits of a stored protocol: the "error"
// role of the protocol lists (and of the sorted and filtered list the views
// show) and the error object of the protocol editor, each seen the way a view
// sees it, which reads a value again only when it is told that it changed.
#include "protocollistkinds.h"

#include "app/applog.h"
#include "data/documentsortfiltermodel.h"
#include "data/fittingsparametersaccessor.h"
#include "data/protocol/formula/formula.h"
#include "data/protocol/protocolerror.h"
#include "data/protocol/standardsmodel.h"
#include "fendrixfilterset.h"
#include "foundation/math/fittingalgorithm.h"

#include <QAbstractItemModelTester>
#include <QUuid>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace protocol_error_follow_test {
namespace {

using data::protocol::Analysis;
using data::protocol::ProtocolError;
using data::protocol::ProtocolListModel;
using FittingAlgorithm = orv::foundation::math::FittingAlgorithm;

// One edit as a person makes it, and whether the protocol has errors after it.
template <typename Protocol>
struct Edit
{
    const char* label;
    std::function<void(Protocol&)> apply;
    bool errors;
};

// The last "error" value a view of `model` was told about, by protocol id
// (a sorted list moves its rows): a view reads a role again only for
// announcements that name it, or name no role at all.
class ErrorMarks
{
public:
    explicit ErrorMarks(QAbstractItemModel& model) : m_model(model)
    {
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &m_context,
                         [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                             if (!roles.isEmpty() && !roles.contains(ProtocolListModel::ErrorRole))
                                 return;
                             for (int row = from.row(); row <= to.row(); ++row)
                                 m_shown[id_at(row)] = error_at(row);
                         });
    }

    // Reads every row, as a view that has just been built.
    void show()
    {
        m_shown.clear();
        for (int row = 0; row < m_model.rowCount(); ++row)
            m_shown[id_at(row)] = error_at(row);
    }

    bool shown_for(const QUuid& id) const { return m_shown.value(id); }

    bool current_for(const QUuid& id) const
    {
        for (int row = 0; row < m_model.rowCount(); ++row) {
            if (id_at(row) == id)
                return error_at(row);
        }
        ADD_FAILURE() << "no row holds the protocol";
        return false;
    }

private:
    QUuid id_at(int row) const { return m_model.index(row, 0).data(ProtocolListModel::IdRole).toUuid(); }
    bool error_at(int row) const { return m_model.index(row, 0).data(ProtocolListModel::ErrorRole).toBool(); }

    QAbstractItemModel& m_model;
    QObject m_context;
    QHash<QUuid, bool> m_shown;
};

// Whether the error object shows exactly the errors detected now.
bool shows_detected_errors(const ProtocolError& shown, const data::protocol::BaseProtocol& protocol)
{
    const auto detected = data::protocol::detect_protocol_errors(protocol);
    for (int type = 0; type <= static_cast<int>(ProtocolError::Type::FittingParameterUndefined); ++type) {
        const auto key = static_cast<ProtocolError::Type>(type);
        if (shown.has_error(key) != detected.contains(key) || shown.error_text(key) != detected.value(key))
            return false;
    }
    return true;
}

// A stored (not new) copy of `protocol`, as the data manager loads it.
template <typename Protocol>
Protocol stored(const Protocol& protocol)
{
    auto record = protocol.data();
    record.fresh = false;
    return Protocol(std::move(record));
}

// Lists the stored protocol among two others, under the sorted and filtered
// list of the views, shows both lists and the editor's error object, then
// makes the edits in order: after each, all three show the errors the
// protocol has.
template <typename Kind>
void follow_edits(const typename Kind::Protocol& start, const std::vector<Edit<typename Kind::Protocol>>& edits)
{
    using Protocol = typename Kind::Protocol;
    typename Kind::Model list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    std::vector<Protocol> rows;
    rows.emplace_back(stored(Protocol()));
    rows.emplace_back(stored(start));
    rows.emplace_back(stored(Protocol()));
    list.add_rows(std::move(rows), 0);
    data::DocumentSortFilterModel sorted(
        {.favourite_role = ProtocolListModel::StarredRole, .date_role = ProtocolListModel::LastModifiedRole,
         .name_role = ProtocolListModel::NameRole},
        [](const QString&, const QModelIndex&) { return true; });
    sorted.setSourceModel(&list);
    const std::shared_ptr<Protocol> protocol = list.rows.at(1);
    const QUuid id = protocol->q_id();

    ErrorMarks list_marks(list);
    ErrorMarks sorted_marks(sorted);
    list_marks.show();
    sorted_marks.show();
    ProtocolError editor_errors;
    editor_errors.set_protocol(protocol);

    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.label);
        edit.apply(*protocol);
        ASSERT_EQ(!data::protocol::detect_protocol_errors(*protocol).isEmpty(), edit.errors);
        EXPECT_EQ(list_marks.current_for(id), edit.errors);
        EXPECT_EQ(list_marks.shown_for(id), edit.errors);
        EXPECT_EQ(sorted_marks.current_for(id), edit.errors);
        EXPECT_EQ(sorted_marks.shown_for(id), edit.errors);
        EXPECT_EQ(editor_errors.has_errors(), edit.errors);
        EXPECT_TRUE(shows_detected_errors(editor_errors, *protocol));
    }
}

class ProtocolErrorsFollowEditsTest : public ::testing::Test
{
protected:
    ProtocolErrorsFollowEditsTest() { orv::test::enable_app_log(); }
};

TEST_F(ProtocolErrorsFollowEditsTest, SingleSampleProtocol)
{
    using data::protocol::StandardsModel;
    using data::protocol::pimrose::PimroseProtocol;
    // A complete regression: 450 nm, a linear fit and one measured standard.
    PimroseProtocol start;
    start.set_wavelength(450);
    start.set_analysis(Analysis::Regression);
    start.set_fitting_algorithm(FittingAlgorithm::Linear);
    start.q_standards_model_raw()->append();

    const auto standards = [](PimroseProtocol& p) { return p.q_standards_model_raw(); };
    const auto concentration = [standards](PimroseProtocol& p, const QVariant& value) {
        StandardsModel* model = standards(p);
        model->setData(model->index(0, 1), value, StandardsModel::ValueRole);
    };
    const auto parameters = [](PimroseProtocol& p, double value) {
        auto* accessor = p.fitting_parameters();
        for (std::size_t i = 0; i < static_cast<std::size_t>(accessor->count()); ++i)
            accessor->set_parameter_value(i, value);
    };
    const auto formula = [](PimroseProtocol& p, const char* text) {
        p.q_evaluation_formula_ptr()->set_text(QString::fromUtf8(text));
    };
    follow_edits<orv::test::PimroseListKind>(
        start, {
                   {"wavelength cleared", [](PimroseProtocol& p) { p.set_wavelength(0); }, true},
                   {"wavelength set", [](PimroseProtocol& p) { p.set_wavelength(450); }, false},
                   {"only standard removed", [standards](PimroseProtocol& p) { standards(p)->remove(0); }, true},
                   {"standard added", [standards](PimroseProtocol& p) { standards(p)->append(); }, false},
                   {"concentration not a number",
                    [concentration](PimroseProtocol& p) { concentration(p, QStringLiteral("none")); }, true},
                   {"concentration entered", [concentration](PimroseProtocol& p) { concentration(p, 2.5); }, false},
                   {"second standard added", [standards](PimroseProtocol& p) { standards(p)->append(); }, false},
                   {"last standard popped", [standards](PimroseProtocol& p) { standards(p)->pop(); }, false},
                   {"fitting method cleared",
                    [](PimroseProtocol& p) { p.set_fitting_algorithm(FittingAlgorithm::None); }, true},
                   {"fitting method chosen",
                    [](PimroseProtocol& p) { p.set_fitting_algorithm(FittingAlgorithm::Linear); }, false},
                   {"curve from entered parameters", [parameters](PimroseProtocol& p) {
                        p.set_with_standard(false);
                        parameters(p, 1.0);
                    }, false},
                   {"curve parameter not a number",
                    [](PimroseProtocol& p) { p.fitting_parameters()->set_parameter_value(0, std::nan("")); }, true},
                   {"curve parameter entered",
                    [](PimroseProtocol& p) { p.fitting_parameters()->set_parameter_value(0, 0.5); }, false},
                   {"standards measured again, none left", [standards](PimroseProtocol& p) {
                        p.set_with_standard(true);
                        standards(p)->remove(0);
                    }, true},
                   {"direct analysis", [](PimroseProtocol& p) { p.set_analysis(Analysis::Direct); }, false},
                   {"formula broken", [formula](PimroseProtocol& p) { formula(p, "OD[1]-"); }, false},
                   {"formula mended", [formula](PimroseProtocol& p) { formula(p, "OD[1]-OD[0]"); }, false},
                   {"wavelength cleared under direct", [](PimroseProtocol& p) { p.set_wavelength(0); }, true},
                   {"wavelength set under direct", [](PimroseProtocol& p) { p.set_wavelength(405); }, false},
               });
}

TEST_F(ProtocolErrorsFollowEditsTest, PlateAbsorbanceProtocol)
{
    using data::protocol::kelvant::KelvantProtocol;
    KelvantProtocol start;
    start.set_wavelengths({450});
    follow_edits<orv::test::KelvantListKind>(
        start, {
                   {"wavelengths cleared", [](KelvantProtocol& p) { p.set_wavelengths({}); }, true},
                   {"wavelength chosen", [](KelvantProtocol& p) { p.set_wavelengths({450}); }, false},
                   {"regression", [](KelvantProtocol& p) { p.set_analysis(Analysis::Regression); }, true},
                   {"fitting method chosen",
                    [](KelvantProtocol& p) { p.set_fitting_algorithm(FittingAlgorithm::Linear); }, false},
                   {"fitting method cleared",
                    [](KelvantProtocol& p) { p.set_fitting_algorithm(FittingAlgorithm::None); }, true},
               });
}

TEST_F(ProtocolErrorsFollowEditsTest, PlateFluorescenceProtocol)
{
    using data::protocol::fendrix::FendrixProtocol;
    const auto filter_set = orv::test::fendrix_filter_set(480, 490, 520, 530);
    FendrixProtocol start;
    start.set_filter_sets({filter_set});
    follow_edits<orv::test::FendrixListKind>(
        start, {
                   {"filter sets cleared", [](FendrixProtocol& p) { p.set_filter_sets({}); }, true},
                   {"filter set chosen", [filter_set](FendrixProtocol& p) { p.set_filter_sets({filter_set}); },
                    false},
               });
}

} // namespace
} // namespace protocol_error_follow_test

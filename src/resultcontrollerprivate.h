#pragma once

// The state of the result controller: the current assay with the models and
// plots made for it. The CSV writer reads it too.
#include "data/fittingparametermodel.h"
#include "resultcontroller.h"
#include "utility/sortfilterproxymodel.h"

#include <QByteArray>

#include <memory>

namespace detail {

class ResultControllerPrivate
{
public:
    ResultControllerPrivate(ResultController* controller,
                            std::shared_ptr<orv::foundation::data::DataManagerRegistry> registry,
                            std::shared_ptr<data::ApplicationSettings> application_settings,
                            std::shared_ptr<ResultController::AssayPersistenceManager> persistence);
    ~ResultControllerPrivate();

    // Destroys the models of the previous assay and makes those of the current one.
    void rebuild_result_models();
    // Schedules the deletion of the previous plots (a view may still show
    // them) and makes those the current assay has.
    void rebuild_plots();
    // Removes the assay document from the data manager of its device model.
    void remove_stored_assay(const boost::uuids::uuid& id, orv::foundation::data::common::v1::CommonBase::Type type);

    // Declared in the order of construction; destroyed in reverse.
    ResultController* q;
    std::shared_ptr<orv::foundation::data::DataManagerRegistry> assay_registry;
    std::shared_ptr<data::ApplicationSettings> settings;
    std::shared_ptr<ResultController::AssayPersistenceManager> persistence_manager;
    std::shared_ptr<data::assay::BaseAssay> current_assay;
    std::unique_ptr<data::assay::ResultModel> blanks_result_model;
    std::unique_ptr<data::assay::ResultModel> standards_result_model;
    std::unique_ptr<data::assay::ResultModel> samples_result_model;
    std::unique_ptr<data::assay::ValidationResultModel> validation_result_model;
    std::unique_ptr<data::FittingParameterModel> fitting_parameter_model;
    std::unique_ptr<data::assay::PlateResultModel> plate_result_model;
    std::unique_ptr<orv::foundation::plot::Plot> kinetic_plot;
    std::unique_ptr<orv::foundation::plot::Plot> regression_plot;
    utility::SortFilterProxyModel fitting_parameter_filter;
    data::DocumentSortFilterModel assays;
    std::unique_ptr<data::protocol::formula::FormulaVariableTableModel> evaluation_variable_model;
};

// The CSV file of the current assay: header, synopsis, plate grids and the
// result and validation tables of the controller's models, as UTF-8. Empty
// when no assay is current.
QByteArray write_assay_csv(const ResultControllerPrivate& controller);

} // namespace detail

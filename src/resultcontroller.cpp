/*
 * Keeps one assay selected for the results page and derives its tables, plots and formula
 * variables from it. Selection, import and deletion all end in the shared-pointer overload of
 * set_current_assay, which stores the assay, rebuilds the models, then the plots, and emits
 * current_assay_changed last. That order matters because both rebuild steps read the stored assay,
 * and the getters only hand out what the rebuild left behind. CSV export reads those same models,
 * so it writes the tables built at the last selection.
 */
#include "resultcontroller.h"

#include "data/applicationsettings.h"
#include "data/assay/assaylistmodel.h"
#include "data/assay/pimrose/pimroseassay.h"
#include "data/assay/plateassay.h"
#include "data/documentdatamanagers.h"
#include "data/persistence/assaypersistencemanager.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "foundation/data/datamanagerregistry.h"
#include "foundation/data/persistence/persistor.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"
#include "resultcontrollerprivate.h"
#include "utility/controllersingleton.h"
#include "utility/languagechange.h"
#include "utility/localfilepath.h"

#include <QJSEngine>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

namespace detail {

namespace result_controller_detail {

auto result_log()
{
    return orv::foundation::logging::detail::logger(log_c_app());
}

std::string assay_label(const data::assay::BaseAssay* assay)
{
    return assay ? data::assay::format_as(*assay) : std::string("(none)");
}

// Assays supply no favourite role, so only the modification date and the name are available for
// ordering.
data::DocumentSortFilterModel::SortingRoles assay_sorting_roles()
{
    using List = data::assay::AssayListModel;
    return {.favourite_role = std::nullopt, .date_role = List::LastModifiedRole, .name_role = List::NameRole};
}

// Every assay whose name holds the filter text, whatever the letter case.
bool accepts_assay_row(const QString& filter, const QModelIndex& source_index)
{
    // An empty filter text is contained in every name, so clearing the search lists all assays
    // again.
    return source_index.data(data::assay::AssayListModel::NameRole).toString().contains(filter, Qt::CaseInsensitive);
}

// The parameters a user reads: base and derived ones that hold a number.
bool shows_fitting_parameter(const QModelIndex& source_index)
{
    using Model = data::FittingParameterModel;
    // The type is read from the index passed in, but the value is read from column 1 of the same
    // row.
    const int type = source_index.data(Model::TypeRole).toInt();
    if (type != Model::Base && type != Model::Derived)
        return false;
    bool is_number = false;
    const double value = source_index.siblingAtColumn(1).data(Model::ValueRole).toDouble(&is_number);
    // Both tests are needed: a value that cannot be converted clears is_number, while a NaN held
    // as a double converts successfully and only isnan catches it. A parameter of 12.5 is shown;
    // an unset or NaN one is hidden.
    return is_number && !std::isnan(value);
}

// The local file a URL names; empty, with a warning, for any other URL, so
// that nothing is written into the working folder.
QString local_export_path(const QUrl& filename)
{
    const QString path = filename.isLocalFile() ? filename.toLocalFile() : QString();
    if (path.isEmpty())
        result_log()->warn("Export refused: {} is not a local file", filename.toString());
    return path;
}

// The variables of a single-sample assay's evaluation formula; without its
// protocol the table has no formula.
std::unique_ptr<data::protocol::formula::FormulaVariableTableModel>
evaluation_variables_of(const data::assay::pimrose::PimroseAssay& assay)
{
    std::shared_ptr<data::protocol::BaseProtocol> protocol;
    try {
        protocol = assay.protocol_base();
    } catch (const std::exception&) { // a broken protocol copy offers no variables
    }
    // The cast of a null pointer is null, so a protocol that failed to load and one of another
    // type both end with a null formula below. The raw pointer borrows from the shared protocol
    // above it.
    const auto* single_sample = dynamic_cast<const data::protocol::pimrose::PimroseProtocol*>(protocol.get());
    return std::make_unique<data::protocol::formula::FormulaVariableTableModel>(
        data::protocol::formula::FormulaVariableTableModel::VariableSet::EvaluationFormula, protocol,
        single_sample ? single_sample->q_evaluation_formula() : nullptr);
}

// Takes any manager type whose data_model() can remove a row by id. A null manager is skipped
// silently.
template <typename Manager>
void remove_from_manager(const std::shared_ptr<Manager>& manager, const boost::uuids::uuid& id)
{
    if (manager)
        manager->data_model().remove_row(id);
}

} // namespace result_controller_detail

// The assay list gets its sort roles and name filter here and keeps them for the controller's
// lifetime. Without a registry it has no source model and stays empty.
ResultControllerPrivate::ResultControllerPrivate(
    ResultController* controller, std::shared_ptr<orv::foundation::data::DataManagerRegistry> registry,
    std::shared_ptr<data::ApplicationSettings> application_settings,
    std::shared_ptr<ResultController::AssayPersistenceManager> persistence)
    : q(controller)
    , assay_registry(std::move(registry))
    , settings(std::move(application_settings))
    , persistence_manager(std::move(persistence))
    , assays(result_controller_detail::assay_sorting_roles(), &result_controller_detail::accepts_assay_row)
{
    if (assay_registry)
        assays.setSourceModel(assay_registry->model());
    // Set once: later assay changes swap only the filter's source model, so the rule stays in
    // force.
    fitting_parameter_filter.set_filter_function(&result_controller_detail::shows_fitting_parameter);
}

ResultControllerPrivate::~ResultControllerPrivate() = default;

// Works on current_assay, which the caller must have replaced already. With no assay every model
// stays null and the fitting filter has no source.
void ResultControllerPrivate::rebuild_result_models()
{
    blanks_result_model.reset();
    standards_result_model.reset();
    samples_result_model.reset();
    validation_result_model.reset();
    // The filter lets go of its source before the source goes.
    fitting_parameter_filter.setSourceModel(nullptr);
    fitting_parameter_model.reset();
    plate_result_model.reset();
    evaluation_variable_model.reset();
    if (!current_assay) {
        // This property has its own notify signal, so it must be emitted on the empty path too;
        // the other models are announced by current_assay_changed, which the caller emits.
        emit q->evaluation_variable_model_changed();
        return;
    }

    blanks_result_model = std::make_unique<data::assay::ResultModel>(current_assay, data::LabelType::Blank);
    standards_result_model = std::make_unique<data::assay::ResultModel>(current_assay, data::LabelType::Standard);
    samples_result_model = std::make_unique<data::assay::ResultModel>(current_assay, data::LabelType::Sample);
    fitting_parameter_model = std::make_unique<data::FittingParameterModel>(current_assay->fitting_parameters_ptr());
    fitting_parameter_filter.setSourceModel(fitting_parameter_model.get());
    validation_result_model = std::make_unique<data::assay::ValidationResultModel>(current_assay);
    // Stays null for an assay that is not a plate assay, and the CSV writer then leaves the plate
    // grids out.
    if (auto plate = std::dynamic_pointer_cast<data::assay::PlateAssay>(current_assay))
        plate_result_model = std::make_unique<data::assay::PlateResultModel>(std::move(plate));
    if (const auto pimrose = std::dynamic_pointer_cast<data::assay::pimrose::PimroseAssay>(current_assay))
        evaluation_variable_model = result_controller_detail::evaluation_variables_of(*pimrose);
    emit q->evaluation_variable_model_changed();
}

// Also run on a language change, when the assay is the same but its plots must be replaced. A
// non-null protocol implies a current assay, so the make calls below need no further check.
void ResultControllerPrivate::rebuild_plots()
{
    const data::protocol::BaseProtocol* protocol = current_assay ? current_assay->protocol_ptr() : nullptr;
    // release() empties the pointer and gives up ownership, so deleteLater() can destroy the plot
    // once control returns to the event loop. If the new assay is not kinetic, the getter then
    // returns null.
    if (kinetic_plot)
        kinetic_plot.release()->deleteLater();
    if (protocol && protocol->is_kinetic())
        kinetic_plot = current_assay->make_kinetic_plot();
    if (regression_plot)
        regression_plot.release()->deleteLater();
    if (protocol && protocol->analysis() == data::protocol::Analysis::Regression)
        regression_plot = current_assay->make_regression_plot();
}

// Dereferences assay_registry, so the caller must have checked it. The type picks the manager
// because each assay type is looked up through its own function; other types are only logged.
void ResultControllerPrivate::remove_stored_assay(const boost::uuids::uuid& id,
                                                  orv::foundation::data::common::v1::CommonBase::Type type)
{
    using Type = orv::foundation::data::common::v1::CommonBase::Type;
    switch (type) {
    case Type::Pimrose:
        result_controller_detail::remove_from_manager(data::find_pimrose_assay_data_manager(*assay_registry), id);
        return;
    case Type::Kelvant:
        result_controller_detail::remove_from_manager(data::find_kelvant_assay_data_manager(*assay_registry), id);
        return;
    case Type::Fendrix:
        result_controller_detail::remove_from_manager(data::find_fendrix_assay_data_manager(*assay_registry), id);
        return;
    default: break;
    }
    result_controller_detail::result_log()->warn("Unsupported assay type for deletion: {}", static_cast<int>(type));
}

} // namespace detail

ResultController::ResultController(std::shared_ptr<orv::foundation::data::DataManagerRegistry> assay_registry,
                                   std::shared_ptr<data::ApplicationSettings> settings,
                                   std::shared_ptr<AssayPersistenceManager> persistence_manager)
    : d(std::make_unique<detail::ResultControllerPrivate>(this, std::move(assay_registry), std::move(settings),
                                                          std::move(persistence_manager)))
{
    // The plots carry translated titles: they are made again, and the views
    // read every property again.
    utility::on_language_change(this, [this] {
        d->rebuild_plots();
        emit current_assay_changed();
    });
}

// Defined here, where ResultControllerPrivate is complete; the header only declares that class,
// and unique_ptr needs the full type to delete it.
ResultController::~ResultController() = default;

void ResultController::register_qml_instance()
{
    // Requires that a shared_ptr already owns the controller, as after make_shared in run_ui.
    // Called from the constructor, weak_from_this() would be empty and nothing would be
    // registered.
    utility::registered_controller<ResultController>() = weak_from_this();
}

ResultController* ResultController::create(QQmlEngine* /*qml_engine*/, QJSEngine* /*js_engine*/)
{
    return utility::registered_controller_for_qml<ResultController>();
}

data::DocumentSortFilterModel* ResultController::assays() const
{
    return &d->assays;
}

data::assay::BaseAssay* ResultController::current_assay() const
{
    return d->current_assay.get();
}

// Null while no assay is current. The model belongs to the controller and is destroyed at the next
// change of assay, so callers should read it again after current_assay_changed rather than keep
// the pointer.
data::assay::ResultModel* ResultController::blanks_result_model() const
{
    return d->blanks_result_model.get();
}

data::assay::ResultModel* ResultController::standards_result_model() const
{
    return d->standards_result_model.get();
}

data::assay::ResultModel* ResultController::samples_result_model() const
{
    return d->samples_result_model.get();
}

data::assay::ValidationResultModel* ResultController::validation_result_model() const
{
    return d->validation_result_model.get();
}

QAbstractItemModel* ResultController::fitting_parameter_model_ptr() const
{
    // The same filter object is returned for every assay; only its source changes.
    return &d->fitting_parameter_filter;
}

orv::foundation::plot::Plot* ResultController::kinetic_plot() const
{
    return d->kinetic_plot.get();
}

orv::foundation::plot::Plot* ResultController::regression_plot() const
{
    return d->regression_plot.get();
}

data::assay::PlateResultModel* ResultController::plate_result_model() const
{
    return d->plate_result_model.get();
}

data::protocol::formula::FormulaVariableTableModel* ResultController::evaluation_variable_model_ptr() const
{
    return d->evaluation_variable_model.get();
}

QString ResultController::assay_file_extension() const
{
    return QString::fromStdString(data::persistence::pimrose_assay_extension);
}

bool ResultController::export_current_assay(const QUrl& filename, ExportFormat format)
{
    namespace helpers = detail::result_controller_detail;
    // Formats are checked before the path, so an unknown value returns false without logging a
    // refused URL.
    if (!d->current_assay || (format != ExportFormat::ORVX && format != ExportFormat::CSV))
        return false;
    QString path = helpers::local_export_path(filename);
    if (path.isEmpty())
        return false;
    // The document export takes the path as given; only the CSV branch below adds an extension.
    if (format == ExportFormat::ORVX)
        return d->persistence_manager && d->persistence_manager->export_entity(*d->current_assay,
                                                                                utility::local_file_path(path));
    // "run" becomes "run.csv" and "run.txt" becomes "run.txt.csv", while "run.csv" stays as it is.
    if (!path.endsWith(QLatin1String(".csv")))
        path += QLatin1String(".csv");
    orv::foundation::data::persistence::Persistor persistor;
    if (persistor.write_file(detail::write_assay_csv(*d), path))
        return true;
    // The document export names its failure alike.
    helpers::result_log()->warn("Exporting CSV failed with: {}", persistor.error());
    return false;
}

bool ResultController::import_assay(const QUrl& filename)
{
    if (!d->persistence_manager)
        return false;
    auto imported = d->persistence_manager->import(
        utility::local_file_path(filename.toLocalFile()), data::persistence::ImportMode::AsNew);
    if (!imported)
        return false;
    // current_assay_changed is emitted inside this call, so a listener to assay_imported already
    // finds the new assay current.
    set_current_assay(std::move(imported));
    emit assay_imported();
    return true;
}

void ResultController::delete_current_assay()
{
    if (!d->current_assay)
        return;
    // Id and type are read first, because clearing the selection empties d->current_assay and may
    // release the assay itself.
    const auto id = d->current_assay->id();
    const auto type = d->current_assay->type();
    // The typed empty pointer selects the shared-pointer overload; a plain nullptr would go to the
    // raw-pointer slot.
    set_current_assay(std::shared_ptr<data::assay::BaseAssay>());
    if (d->assay_registry)
        d->remove_stored_assay(id, type);
    d->assays.invalidate();
}

void ResultController::set_current_assay(data::assay::BaseAssay* assay)
{
    std::shared_ptr<data::assay::BaseAssay> owned;
    try {
        if (assay)
            owned = assay->shared_ptr();
    } catch (const std::bad_weak_ptr&) {
        // Listed and imported assays are shared; any other would die under the models.
        detail::result_controller_detail::result_log()->warn("Refused to make an unowned assay current: {}",
                                                             data::assay::format_as(*assay));
        return;
    }
    set_current_assay(std::move(owned));
}

void ResultController::set_current_assay(std::shared_ptr<data::assay::BaseAssay> assay)
{
    // Compares identity, not content: choosing the same object again, or clearing an empty
    // selection, rebuilds nothing and emits no signal.
    if (assay == d->current_assay)
        return;
    detail::result_controller_detail::result_log()->info("Currently active assay changed: {} -> {}",
                                                         detail::result_controller_detail::assay_label(d->current_assay.get()),
                                                         detail::result_controller_detail::assay_label(assay.get()));
    d->current_assay = std::move(assay);
    d->rebuild_result_models();
    d->rebuild_plots();
    emit current_assay_changed();
}

#pragma once

#include "data/assay/baseassay.h"
#include "data/assay/plateresultmodel.h"
#include "data/assay/resultmodel.h"
#include "data/assay/validationresultmodel.h"
#include "data/documentsortfiltermodel.h"
#include "data/protocol/formula/formulavariabletablemodel.h"
#include "data/persistence/persistencemanager.h"
#include "foundation/plot/plot.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;
class QJSEngine;

namespace orv::foundation::data {
class DataManagerRegistry;
}
namespace data {
class ApplicationSettings;
}

namespace detail {
class ResultControllerPrivate;
}

// The results page's controller: the stored assays with their search and
// order, the current assay with the result tables, validation, fitting
// parameters, heat map, plots and formula variables made for it, and the
// commands on it: delete, export as an assay document or as CSV, and import
// of an assay document, which then becomes current.
class ResultController : public QObject, public std::enable_shared_from_this<ResultController>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(data::DocumentSortFilterModel* assays READ assays CONSTANT FINAL)
    Q_PROPERTY(data::assay::BaseAssay* current_assay READ current_assay WRITE set_current_assay NOTIFY
                   current_assay_changed FINAL)
    Q_PROPERTY(data::assay::ResultModel* blanks_result_model READ blanks_result_model NOTIFY current_assay_changed FINAL)
    Q_PROPERTY(data::assay::ResultModel* standards_result_model READ standards_result_model NOTIFY
                   current_assay_changed FINAL)
    Q_PROPERTY(data::assay::ResultModel* samples_result_model READ samples_result_model NOTIFY
                   current_assay_changed FINAL)
    Q_PROPERTY(data::assay::ValidationResultModel* validation_result_model READ validation_result_model NOTIFY
                   current_assay_changed FINAL)
    Q_PROPERTY(QAbstractItemModel* fitting_parameter_model READ fitting_parameter_model_ptr NOTIFY
                   current_assay_changed FINAL)
    Q_PROPERTY(orv::foundation::plot::Plot* kineticPlot READ kinetic_plot NOTIFY current_assay_changed FINAL)
    Q_PROPERTY(orv::foundation::plot::Plot* regressionPlot READ regression_plot NOTIFY current_assay_changed FINAL)
    Q_PROPERTY(data::assay::PlateResultModel* plate_result_model READ plate_result_model NOTIFY
                   current_assay_changed FINAL)
    Q_PROPERTY(data::protocol::formula::FormulaVariableTableModel* evaluationVariableModel READ
                   evaluation_variable_model_ptr NOTIFY evaluation_variable_model_changed FINAL)
    Q_PROPERTY(QString assayFileExtension READ assay_file_extension CONSTANT FINAL)

public:
    enum class ExportFormat {
        ORVX = 0, // the native assay document file
        CSV = 1,  // the results as CSV text
    };
    Q_ENUM(ExportFormat)

    using AssayPersistenceManager = data::persistence::PersistenceManager<data::assay::BaseAssay>;

    ResultController(std::shared_ptr<orv::foundation::data::DataManagerRegistry> assay_registry,
                     std::shared_ptr<data::ApplicationSettings> settings,
                     std::shared_ptr<AssayPersistenceManager> persistence_manager);
    ~ResultController() override;

    // Makes this controller the instance that create() hands out.
    void register_qml_instance();
    // The QML singleton factory: the registered instance while it lives (the
    // engine never owns it), else null.
    static ResultController* create(QQmlEngine* qml_engine, QJSEngine* js_engine);

    data::DocumentSortFilterModel* assays() const;
    data::assay::BaseAssay* current_assay() const;
    data::assay::ResultModel* blanks_result_model() const;
    data::assay::ResultModel* standards_result_model() const;
    data::assay::ResultModel* samples_result_model() const;
    data::assay::ValidationResultModel* validation_result_model() const;
    // The shown fitting parameters: a filter over the assay's parameter table.
    QAbstractItemModel* fitting_parameter_model_ptr() const;
    orv::foundation::plot::Plot* kinetic_plot() const;
    orv::foundation::plot::Plot* regression_plot() const;
    data::assay::PlateResultModel* plate_result_model() const;
    data::protocol::formula::FormulaVariableTableModel* evaluation_variable_model_ptr() const;
    // The extension of single-sample assay document files, "orv1a".
    QString assay_file_extension() const;
    // For C++ callers only: kept out of the slots, since QML would pick it
    // over the raw pointer overload and fail to convert the argument.
    void set_current_assay(std::shared_ptr<data::assay::BaseAssay> assay);

signals:
    void current_assay_changed();
    void assay_imported();
    void evaluation_variable_model_changed();

public slots:
    // Writes the current assay to the local file of the URL; false when
    // nothing was written.
    bool export_current_assay(const QUrl& filename, ResultController::ExportFormat format);
    // Imports the assay document as a new assay and makes it current.
    bool import_assay(const QUrl& filename);
    // Clears the selection, then removes the assay from its stored list.
    void delete_current_assay();
    // A listed or imported assay (owned by a shared pointer), or null.
    void set_current_assay(data::assay::BaseAssay* assay);

private:
    friend class detail::ResultControllerPrivate;
    std::unique_ptr<detail::ResultControllerPrivate> d;
};

#pragma once

#include "data/labels.h"
#include "data/protocol/baseprotocol.h"
#include "foundation/data/module/v1/welldatatablecomponent.h"
#include "foundation/data/module/v2/regressionconfig.h"
#include "foundation/data/module/v3/table.h"

#include <QAbstractListModel>
#include <QList>

#include <boost/uuid/uuid.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace data::protocol {

namespace detail {
struct PlateProtocolPrivate;
}

// The protocol of the plate readers: known (standard), unknown (sample) and
// control components, a plate layout assigning each well to one row of one
// component, and optional regression settings. It stores nothing itself: the
// kind owns the record and hands out references through the operations
// marked pure; this class turns every change into signals and marks the
// document modified. The component and layout models are made on first use
// and live as long as the protocol.
// The base is named in full: the QML type information matches base names as written.
class PlateProtocol : public data::protocol::BaseProtocol
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool predefinedParameters READ predefined_parameters WRITE set_predefined_parameters NOTIFY predefined_parameters_changed FINAL)
    Q_PROPERTY(int plateLayoutRowCount READ plate_layout_row_count CONSTANT FINAL)
    Q_PROPERTY(int plateLayoutColumnCount READ plate_layout_column_count CONSTANT FINAL)
    Q_PROPERTY(int plateLayoutWellCount READ plate_layout_well_count CONSTANT FINAL)
    Q_PROPERTY(QAbstractListModel* knownComponentsModel READ q_known_components_model CONSTANT FINAL)
    Q_PROPERTY(QAbstractListModel* unknownComponentsModel READ q_unknown_components_model CONSTANT FINAL)
    Q_PROPERTY(QAbstractListModel* controlComponentsModel READ q_control_components_model CONSTANT FINAL)
    Q_PROPERTY(QAbstractListModel* plateLayoutModel READ q_plate_layout_model CONSTANT FINAL)

public:
    using Component = orv::foundation::data::module::v1::WellDataTableComponent;
    using Components = std::vector<std::shared_ptr<Component>>;
    using Table = orv::foundation::data::module::v3::Table;
    using RegressionConfig = orv::foundation::data::module::v2::RegressionConfig;
    using WellLabel = std::optional<data::Label>;

    ~PlateProtocol() override;

    // Overrides of the base, over the components and the regression settings.
    bool use_blank_correction() const override;
    FittingAlgorithm fitting_algorithm() const override;
    FittingWeightMode fitting_weight_mode() const override;
    std::string evaluation_unit() const override;
    bool meta_standard_predefined() const override;
    Criterion default_validation_criterion() const override;
    std::optional<std::reference_wrapper<FittingParameterList>> fitting_parameters_ref() override;
    std::optional<std::reference_wrapper<const FittingParameterList>> fitting_parameters_ref() const override;
    // Neither emits anything: the base's public setters do.
    bool set_fitting_algorithm_impl(FittingAlgorithm algorithm) override;
    bool set_fitting_weight_mode_impl(FittingWeightMode mode) override;

    // The kind's record. Lists may hold empty entries, which every scan skips.
    virtual const Components& known_components() const = 0;
    virtual const Components& unknown_components() const = 0;
    virtual const Components& control_components() const = 0;
    virtual int plate_layout_row_count() const = 0;
    virtual int plate_layout_column_count() const = 0;
    virtual std::optional<std::reference_wrapper<RegressionConfig>> regression_config() = 0;
    virtual std::optional<std::reference_wrapper<const RegressionConfig>> regression_config() const = 0;
    virtual Components& mutable_known_components() = 0;
    virtual Components& mutable_unknown_components() = 0;
    virtual Components& mutable_control_components() = 0;
    virtual Table& mutable_plate_layout() = 0;
    virtual const Table& plate_layout() const = 0;

    // Empty when the index is not below the list size.
    std::shared_ptr<Component> known_component(std::size_t index) const;
    std::shared_ptr<Component> unknown_component(std::size_t index) const;
    std::shared_ptr<Component> control_component(std::size_t index) const;
    // The first component named exactly `name`.
    std::optional<std::size_t> find_known_component(std::string_view const& name) const;
    std::optional<std::size_t> find_unknown_component(std::string_view const& name) const;
    std::optional<std::size_t> find_control_component(std::string_view const& name) const;
    // The first component with `id`: known, then unknown, then control ones.
    std::shared_ptr<Component> find_component_by_uuid(boost::uuids::uuid const& id) const;

    // Append a copy (duplicates allowed) and reset the three models.
    void add_known_component(Component const& component);
    void add_unknown_component(Component const& component);
    void add_control_component(Component const& component);
    // An index out of range is logged and changes nothing.
    void remove_known_component(std::size_t index);
    void remove_unknown_component(std::size_t index);
    void remove_control_component(std::size_t index);
    // For whoever edited a component in place: emits the family's signal.
    void notify_known_component_changed(std::size_t index);
    void notify_unknown_component_changed(std::size_t index);
    void notify_control_component_changed(std::size_t index);
    // Resets the existing component models (after the record was replaced).
    void notify_component_models_reset();

    // For the layout model: the component's row count after growing its
    // table, or -1 for an unknown id.
    int ensure_component_rows(boost::uuids::uuid const& id, int rows);
    // False for an unknown id.
    bool remove_component_rows(boost::uuids::uuid const& id, std::vector<int> const& rows);
    // Whether a row equals its table's default row; never for controls.
    bool is_component_row_prunable(boost::uuids::uuid const& id, int row) const;

    // The names under which formulas read the components' rows, one list per
    // component: "<label>_<row>" for each table row of a known or unknown
    // component, the label for a control component (one entry). Each label
    // is made into one formula symbol, and the names are unique among all
    // of them (known components claim first, then controls, then unknown).
    std::unordered_map<const Component*, std::vector<std::string>> formula_variable_names() const;

    int plate_layout_well_count() const;
    // One entry per well: the label of the component row the well is
    // assigned to, or nothing. Malformed tables never make it fail.
    std::vector<WellLabel> assigned_labels() const;
    // True where assigned_labels() has a label.
    QList<bool> q_assigned_wells() const;

    QString q_standards_unit() const;

    // False without regression settings.
    bool predefined_parameters() const;
    void set_predefined_parameters(bool predefined);

    QAbstractListModel* q_known_components_model() const;
    QAbstractListModel* q_unknown_components_model() const;
    QAbstractListModel* q_control_components_model() const;
    QAbstractListModel* q_plate_layout_model();

signals:
    void predefined_parameters_changed(bool predefined);
    void known_components_changed();
    void unknown_components_changed();
    void control_components_changed();

protected:
    explicit PlateProtocol(std::string type_key);

private:
    friend struct detail::PlateProtocolPrivate;
    std::unique_ptr<detail::PlateProtocolPrivate> d;
};

} // namespace data::protocol

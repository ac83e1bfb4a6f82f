/*
 * Gives views one flag of a component row's settings to read and switch, without holding the
 * settings themselves. The getters fetch the settings from the model through flag(); the setters
 * go through store_flag(), which writes a changed copy back with set_config_at(). The model
 * therefore sends its own change signals first, and the setter then emits the object's signal,
 * only if something was stored.
 */
#include "data/welldatacomponentconfigobject.h"

#include "data/welldatacomponentmodel.h"

#include <variant>

namespace data {

namespace config_object_records = orv::foundation::data::module::v1;

// The model is both QObject parent and guarded pointer: the QPointer turns null when the model is
// destroyed, which flag() and store_flag() test before use.
WellDataComponentConfigObject::WellDataComponentConfigObject(WellDataComponentModel* model, int row, ConfigType type)
    : QObject(model), m_model(model), m_row(row), m_type(type)
{
}

WellDataComponentConfigObject::~WellDataComponentConfigObject() = default;

WellDataComponentConfigObject::ConfigType WellDataComponentConfigObject::type() const
{
    return m_type;
}

const WellDataComponentModel* WellDataComponentConfigObject::model() const
{
    return m_model.data();
}

WellDataComponentModel* WellDataComponentConfigObject::editable_model() const
{
    return m_model.data();
}

int WellDataComponentConfigObject::row() const
{
    return m_row;
}

// `Config` is deduced from the member pointer, so the field handed in also selects the kind of
// settings that is looked for.
template <typename Config>
bool WellDataComponentConfigObject::flag(bool Config::*field) const
{
    if (!m_model)
        return false;
    const auto config = m_model->config_at(m_row);
    // Points into the local copy `config`, so that copy has to outlive the use of `settings`.
    const auto* settings = config ? std::get_if<Config>(&config->as_variant()) : nullptr;
    return settings && (*settings).*field;
}

template <typename Config>
bool WellDataComponentConfigObject::store_flag(bool Config::*field, bool value)
{
    if (!m_model)
        return false;
    const auto config = m_model->config_at(m_row);
    const auto* settings = config ? std::get_if<Config>(&config->as_variant()) : nullptr;
    // With true stored, storing true returns false and the setter emits nothing; storing false
    // goes on and returns the model's answer.
    if (!settings || (*settings).*field == value)
        return false;
    // Starts from the stored settings so that whatever else they hold survives the write.
    Config changed = *settings;
    changed.*field = value;
    return m_model->set_config_at(m_row, config_object_records::WellDataTableConfig{changed});
}

SampleWellDataComponentConfigObject::SampleWellDataComponentConfigObject(WellDataComponentModel* model, int row)
    : WellDataComponentConfigObject(model, row, ConfigType::Sample)
{
}

bool SampleWellDataComponentConfigObject::allow_override() const
{
    return flag(&config_object_records::SampleWellDataTableConfig::allow_override);
}

void SampleWellDataComponentConfigObject::set_allow_override(bool allow_override)
{
    if (store_flag(&config_object_records::SampleWellDataTableConfig::allow_override, allow_override))
        emit allow_override_changed(allow_override);
}

SubtractionWellDataComponentConfigObject::SubtractionWellDataComponentConfigObject(WellDataComponentModel* model,
                                                                                   int row)
    : WellDataComponentConfigObject(model, row, ConfigType::Subtraction)
{
}

bool SubtractionWellDataComponentConfigObject::subtract() const
{
    return flag(&config_object_records::SubtractionWellDataTableConfig::subtract);
}

void SubtractionWellDataComponentConfigObject::set_subtract(bool subtract)
{
    if (store_flag(&config_object_records::SubtractionWellDataTableConfig::subtract, subtract))
        emit subtract_changed(subtract);
}

B0WellDataComponentConfigObject::B0WellDataComponentConfigObject(WellDataComponentModel* model, int row)
    : WellDataComponentConfigObject(model, row, ConfigType::B0)
{
}

bool B0WellDataComponentConfigObject::apply_b0() const
{
    return flag(&config_object_records::B0WellDataTableConfig::apply_b0);
}

void B0WellDataComponentConfigObject::set_apply_b0(bool apply_b0)
{
    if (store_flag(&config_object_records::B0WellDataTableConfig::apply_b0, apply_b0))
        emit apply_b0_changed(apply_b0);
}

} // namespace data

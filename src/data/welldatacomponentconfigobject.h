#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace data {

class WellDataComponentModel;

// The settings of one component row of a WellDataComponentModel, for the
// views. A kind of object stands for one kind of settings: it reads and
// flips that kind's flag and never changes the kind. The model is its parent.
class WellDataComponentConfigObject : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(ConfigType type READ type CONSTANT FINAL)

public:
    // None without settings, else the kind's position in the stored union
    // plus one; Unknown is never produced.
    enum class ConfigType { None = 0, Standard = 1, Sample = 2, Subtraction = 3, B0 = 4, Unknown = 5 };
    Q_ENUM(ConfigType)

    WellDataComponentConfigObject(WellDataComponentModel* model, int row, ConfigType type);
    ~WellDataComponentConfigObject() override;

    ConfigType type() const;
    // Null once the model is gone.
    const WellDataComponentModel* model() const;
    WellDataComponentModel* editable_model() const;
    int row() const;

protected:
    // The flag of the row's `Config` settings; false when they are of
    // another kind or absent, or the model is gone.
    template <typename Config>
    bool flag(bool Config::*field) const;
    // Stores the flag when the row has `Config` settings with the other
    // value; true when it was stored.
    template <typename Config>
    bool store_flag(bool Config::*field, bool value);

private:
    QPointer<WellDataComponentModel> m_model;
    int m_row;
    ConfigType m_type;
};

// A samples component: whether the sample may be changed during the readout.
// The base is named in full: the QML type information matches base names as written.
class SampleWellDataComponentConfigObject : public data::WellDataComponentConfigObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool allowOverride READ allow_override WRITE set_allow_override NOTIFY allow_override_changed FINAL)

public:
    SampleWellDataComponentConfigObject(WellDataComponentModel* model, int row);

    bool allow_override() const;
    void set_allow_override(bool allow_override);

signals:
    void allow_override_changed(bool allow_override);
};

// A blank component: whether its mean is subtracted from the other values.
// The base is named in full: the QML type information matches base names as written.
class SubtractionWellDataComponentConfigObject : public data::WellDataComponentConfigObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool subtract READ subtract WRITE set_subtract NOTIFY subtract_changed FINAL)

public:
    SubtractionWellDataComponentConfigObject(WellDataComponentModel* model, int row);

    bool subtract() const;
    void set_subtract(bool subtract);

signals:
    void subtract_changed(bool subtract);
};

// A B0 component: whether results are given as percent of it.
// The base is named in full: the QML type information matches base names as written.
class B0WellDataComponentConfigObject : public data::WellDataComponentConfigObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool applyB0 READ apply_b0 WRITE set_apply_b0 NOTIFY apply_b0_changed FINAL)

public:
    B0WellDataComponentConfigObject(WellDataComponentModel* model, int row);

    bool apply_b0() const;
    void set_apply_b0(bool apply_b0);

signals:
    void apply_b0_changed(bool apply_b0);
};

} // namespace data

#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QModelIndex>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace data {
class ApplicationSettings;
}

namespace data::protocol {

namespace detail {
struct ProtocolTypeModelPrivate;
}

// One row per protocol type that the settings know and the application has a
// protocol class for (Pimrose, Kelvant, Fendrix), in the settings' order,
// with the translated texts of its measurement method and its container. The
// rows are rebuilt when the known types or the language change.
class ProtocolTypeModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use ProtocolController.protocolMethodModel")

public:
    enum Role {
        ProtocolTypeRole = 0,    // the CommonBase::Type value, as an int
        MeasurementTypeRole = 1, // "protocol-type-absorbance" or "protocol-type-fluorescence", translated
        ContainerTypeRole = 2,   // "container-type-cuvette" or "container-type-plate-96", translated
    };
    Q_ENUM(Role)

    // `settings` may be null (an empty list) and must outlive the model.
    explicit ProtocolTypeModel(data::ApplicationSettings* settings, QObject* parent = nullptr);
    ~ProtocolTypeModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    friend struct detail::ProtocolTypeModelPrivate;
    std::unique_ptr<detail::ProtocolTypeModelPrivate> d;
};

} // namespace data::protocol

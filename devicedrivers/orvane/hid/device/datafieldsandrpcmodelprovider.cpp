/*
 * Keeps the model and the reader's data fields in step in both directions. Report callbacks bring
 * in field values and endpoint names through updateDataField and addRpcEndpoints, while a value
 * set on the model from elsewhere comes back through dataChanged and is written to the report.
 * Both directions raise the same signal, so the selfUpdate flag marks changes that came from the
 * device and keeps them from being written back.
 */
#include "devicedrivers/orvane/hid/device/datafieldsandrpcmodelprovider.h"

#include "devicedrivers/orvane/hid/device/datafieldsandrpcmodel.h"
#include "devicedrivers/orvane/hid/report/request/datafields.h"
#include "devicedrivers/orvane/hid/report/request/supportedrpcs.h"
#include "devicedrivers/orvane/logcategories.h"

#include <QByteArray>
#include <QScopedValueRollback>
#include <QVariant>

namespace orv::devices::orvane::hid::device {

using report::request::DataFields;
using Model = DataFieldsAndRpcModel;

namespace {

// The device value as the model's value role shows it.
QVariant toModelValue(quint16 id, const DataFields::Field& field)
{
    // A field can be known before its value is; it then appears in the model with an empty value.
    if (!field.value)
        return {};
    const DataFields::Value& value = *field.value;
    switch (field.type) {
    case Model::Bytes:
        if (const auto* bytes = std::get_if<std::vector<quint8>>(&value)) {
            const QByteArray raw(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size()));
            // Bytes are shown as hexadecimal text, so 0x0A 0xFF becomes "0aff"; fromModelValue
            // reverses this.
            return raw.toHex();
        }
        qCWarning(LogCHidDevice) << "Datafield:" << id << "has a value that is not of type Bytes";
        return {};
    case Model::String:
        if (const auto* text = std::get_if<std::string>(&value))
            return QString::fromStdString(*text);
        qCWarning(LogCHidDevice) << "Datafield:" << id << "has a value that is not of type String";
        return {};
    default:
        // The variant takes the type of the alternative actually held, whatever field.type says,
        // so there is no mismatch to report here.
        return std::visit([](const auto& alternative) { return QVariant::fromValue(alternative); }, value);
    }
}

// The model value converted into the device value of `type`.
DataFields::Value fromModelValue(const QVariant& value, qint32 type)
{
    switch (type) {
    case Model::Bytes: {
        const QByteArray raw = QByteArray::fromHex(value.toByteArray());
        return std::vector<quint8>(raw.begin(), raw.end());
    }
    case Model::Integer: return quint32(value.toUInt());
    case Model::Bool: return value.toBool();
    case Model::Float: return value.toFloat();
    default: return value.toString().toStdString();
    }
}

} // namespace

class DataFieldsAndRpcModelProviderPrivate
{
public:
    DataFieldsAndRpcModelProviderPrivate(DataFieldsAndRpcModelProvider* provider,
                                         report::ReportHandler<report::request::RequestReport>& reports)
        : q(provider)
        , model(std::make_unique<DataFieldsAndRpcModel>())
        , handler(reports)
    {
    }

    void addRpcEndpoints(const QHash<unsigned short, QString>& rpcs);
    void updateDataField(unsigned short id, const DataFields::Field& field);
    void onModelChanged(const QModelIndex& topLeft, const QList<int>& roles) const;
    void writeDataFieldFromModel(const QModelIndex& index) const;

    DataFieldsAndRpcModelProvider* q;
    std::unique_ptr<DataFieldsAndRpcModel> model;
    bool selfUpdate = false;
    report::ReportHandler<report::request::RequestReport>& handler;
};

void DataFieldsAndRpcModelProviderPrivate::addRpcEndpoints(const QHash<unsigned short, QString>& rpcs)
{
    // The guard restores the previous flag on every way out. Without it, each inserted endpoint
    // would reach onModelChanged as if a user had set its value.
    const QScopedValueRollback guard(selfUpdate, true);
    // The hash has no fixed order, so new endpoints may get rows that do not follow their ids.
    for (auto it = rpcs.cbegin(); it != rpcs.cend(); ++it)
        model->insertRpcEndpoint(it.value(), it.key());
}

void DataFieldsAndRpcModelProviderPrivate::updateDataField(unsigned short id, const DataFields::Field& field)
{
    const QScopedValueRollback guard(selfUpdate, true);
    const QVariant value = toModelValue(id, field);
    // The model knows only types 0 to 4; a type such as 7 is listed as String.
    const auto type = field.type >= 0 && field.type <= Model::Float ? Model::ValueTypes(field.type) : Model::String;
    // Bits other than read and write are dropped: an access of 7 becomes 3, readable and
    // writeable.
    const Model::AccessModes access = Model::AccessModes::fromInt(field.access & (Model::Read | Model::Write));
    model->upsertData(QString::fromStdString(field.name), value, type, access, id);
}

void DataFieldsAndRpcModelProviderPrivate::onModelChanged(const QModelIndex& topLeft, const QList<int>& roles) const
{
    if (selfUpdate)
        return;
    // Other roles only describe the node, so a change to them has nothing to send.
    if (!roles.contains(Model::ValueRole)) {
        qCDebug(LogCHidDevice) << "Witnessed uninteresting model change. -> ignoring it.";
        return;
    }
    // The model announces one node per signal, so the top left index is the whole changed range.
    writeDataFieldFromModel(topLeft);
}

void DataFieldsAndRpcModelProviderPrivate::writeDataFieldFromModel(const QModelIndex& index) const
{
    // Only writeable data fields reach the device: an RPC node's id is no
    // field id, and a folder node has no id at all.
    const bool writeable = index.data(Model::WriteableRole).toBool();
    const bool executable = index.data(Model::ExecutableRole).toBool();
    if (!writeable || executable || !index.data(Model::InternalIndexRole).isValid()) {
        qCDebug(LogCHidDevice) << "Not writing a value set on a node that is no writeable data field:"
                               << index.data(Model::FullNameRole).toString();
        return;
    }
    // Without the report the value stays in the model and nothing is sent.
    if (!handler.reportAvailable<DataFields>())
        return;
    auto& dataFields = handler.report<DataFields>();
    const auto id = quint16(index.data(Model::InternalIndexRole).toUInt());
    // Starts from a copy of the stored field, so name, access and type are kept and just the value
    // is replaced. The conversion follows the field's own type, because the model's TypeRole may
    // hold String in place of a type it does not know.
    DataFields::Field record = dataFields.dataField(id);
    record.value = fromModelValue(index.data(Model::ValueRole), record.type);
    dataFields.writeDataField(id, record);
}

DataFieldsAndRpcModelProvider::DataFieldsAndRpcModelProvider(
    report::ReportHandler<report::request::RequestReport>& handler)
    : d(std::make_unique<DataFieldsAndRpcModelProviderPrivate>(this, handler))
{
    // The callbacks capture the private object, whose address stays the same for the provider's
    // lifetime.
    auto* self = d.get();
    handler.callWhenAvailable<report::request::SupportedRpcs>([self](report::request::SupportedRpcs& report) {
        report.addSupportedRpcsChangedCallback([self](const report::request::SupportedRpcs::Endpoints& endpoints) {
            // The report lists endpoints as pairs of id and name, regrouped here into the form
            // that updateRpcEndpoints also takes.
            QHash<unsigned short, QString> rpcs;
            for (const auto& [id, name] : endpoints)
                rpcs.insert(id, QString::fromStdString(name));
            self->addRpcEndpoints(rpcs);
        });
    });
    handler.callWhenAvailable<DataFields>([self](DataFields& report) {
        report.addDataFieldChangedCallback(
            [self](quint16 id, const DataFields::Field& field) { self->updateDataField(id, field); });
    });
    // A cleared field list empties the whole model, RPC endpoints included.
    handler.callWhenAvailable<DataFields>(
        [self](DataFields& report) { report.addDataFieldsClearedCallback([self] { self->model->clear(); }); });
    // The direct connection is essential: the slot has to run while selfUpdate is still set. A
    // queued call would arrive after the guard had reset the flag, and device values would be
    // written back. Clearing the model emits reset signals instead of dataChanged and so does not
    // come through here.
    connect(
        d->model.get(), &QAbstractItemModel::dataChanged, this,
        [self](const QModelIndex& topLeft, const QModelIndex&, const QList<int>& roles) {
            self->onModelChanged(topLeft, roles);
        },
        Qt::DirectConnection);
}

DataFieldsAndRpcModelProvider::~DataFieldsAndRpcModelProvider()
{
    // Deletes the model, and with it the connection, while the private object used by the slot
    // still exists.
    d->model.reset();
}

// The provider keeps ownership, so the pointer is valid only as long as the provider lives.
DataFieldsAndRpcModel* DataFieldsAndRpcModelProvider::model_raw() const
{
    return d->model.get();
}

void DataFieldsAndRpcModelProvider::updateRpcEndpoints(const QHash<unsigned short, QString>& rpcs)
{
    d->addRpcEndpoints(rpcs);
}

} // namespace orv::devices::orvane::hid::device

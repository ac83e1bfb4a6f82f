#pragma once

#include "data/protocol/baseprotocol.h"
#include "data/protocol/protocolenums.h"

#include <QAbstractListModel>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace data::protocol {

// The workflow steps of a protocol as a list model. It keeps no copy of the
// steps: it reads the protocol at every call, changes the steps only through
// the protocol's step operations and relays the protocol's step signals. Over
// a const protocol it is read-only.
class StepsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    // The alternative of a step, in the order of the step union.
    enum StepType { ReadoutStep = 0, TimerStep = 1, CustomStep = 2 };
    Q_ENUM(StepType)

    // The item roles themselves (role 0 is also the display role).
    enum DataRoles {
        Type = 0,
        Name = 1,
        Description = 2,
        WaitTimeInSec = 3,
        WaitTimeEnabled = 4,
        WaitTimeUnit = 5,
        Image = 6,
        ImageEnabled = 7,
        Removable = 8,
    };
    Q_ENUM(DataRoles)

    explicit StepsModel(std::shared_ptr<const BaseProtocol> protocol);
    explicit StepsModel(std::shared_ptr<BaseProtocol> protocol);
    ~StepsModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;
    bool moveRows(const QModelIndex& source_parent, int source_row, int count, const QModelIndex& destination_parent,
                  int destination_child) override;

public slots:
    void add_step(data::protocol::StepsModel::StepType type, size_t index);
    void remove_step(size_t index);
    // Loads the image of the url's local file (format detected) into the
    // custom step at `index`; an unreadable file empties the stored image.
    void set_custom_image(QUrl url, size_t index);

private:
    // A relayed insertion, removal or move that is announced but not yet
    // ended: until it ends the views still see the rows as they were.
    struct PendingChange
    {
        enum Kind { None, Insert, Remove, Move } kind = None;
        int first = 0;
        int count = 0;
        int destination = 0;
    };

    void connect_protocol();
    bool editable() const;
    // The protocol's row of the row the views know, -1 for none.
    int protocol_row(int row) const;
    void relay_added(std::size_t index);
    void relay_removed(std::size_t index);
    void relay_changed(std::size_t index);
    void relay_moved(std::size_t start_index, std::size_t count, std::size_t end_index);
    void reset_rows();
    bool set_wait_time_unit(int row, BaseProtocol::Step step, const QVariant& value);

    std::shared_ptr<const BaseProtocol> m_protocol;
    std::shared_ptr<BaseProtocol> m_mutable_protocol;
    int m_announced_rows = 0;
    PendingChange m_pending;
};

// A new step of `type` with its default values; any other number gives a
// readout step.
BaseProtocol::Step default_step(StepsModel::StepType type);
StepsModel::StepType type(const BaseProtocol::Step& step);
// Seconds per unit; throws std::runtime_error for a unit outside the three.
std::int64_t time_unit_in_sec(BaseProtocol::WorkflowSteps::TimeUnit unit);

} // namespace data::protocol

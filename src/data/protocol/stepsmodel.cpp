/*
 * Shows a protocol's workflow steps as an editable list without copying them. An edit goes to the
 * protocol, whose signals come back to the relay slots, and these tell the views what changed.
 * Because such a signal arrives when the protocol already has its new steps, the model remembers
 * the row count it last announced and, while a change is being announced, translates the views'
 * old rows into the protocol's new ones. If the counts do not fit the signal, it resets the whole
 * list. Reading and editing a step branch on its kind through std::visit.
 */
#include "data/protocol/stepsmodel.h"

#include "foundation/logging/logger.h"
#include "logcategories.h"

#include <QBuffer>
#include <QImage>

#include <fmt/format.h>

#include <stdexcept>
#include <type_traits>
#include <variant>

namespace data::protocol {

namespace detail::steps_model {

using Steps = BaseProtocol::WorkflowSteps;
using StoredUnit = Steps::TimeUnit;

// This is a range check, so it depends on the unit enumerators running without gaps from Seconds
// to Hours.
bool is_known_unit(int unit)
{
    return unit >= static_cast<int>(StoredUnit::Seconds) && unit <= static_cast<int>(StoredUnit::Hours);
}

// A damaged stored unit reads as seconds.
StoredUnit readable_unit(StoredUnit unit)
{
    return is_known_unit(static_cast<int>(unit)) ? unit : StoredUnit::Seconds;
}

// Tells which kinds carry a wait time and a unit. The visitors test it with if constexpr, so code
// that touches those members is compiled only for timer and custom steps.
template <typename Kind>
constexpr bool has_wait_time_v = std::is_same_v<Kind, Steps::Timer> || std::is_same_v<Kind, Steps::Custom>;

// The format is detected from the bytes; empty or undecodable content gives a null QImage.
QImage decoded_image(const Steps::Custom& step)
{
    const std::vector<char> bytes = step.image.content();
    return QImage::fromData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// A value that holds no image becomes a null QImage. Saving that writes nothing, so the result is
// an empty vector, which clears the stored image.
std::vector<char> png_bytes(const QVariant& value)
{
    QImage image = value.canConvert<QImage>() ? value.value<QImage>() : QImage();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", -1);
    return {bytes.begin(), bytes.end()};
}

// Roles that a kind does not have give an invalid QVariant, except Image, which gives a null
// QImage so that the value keeps its type. Only custom steps are removable.
QVariant step_value(const BaseProtocol::Step& step, int role)
{
    return std::visit(
        [role](const auto& s) -> QVariant {
            using Kind = std::decay_t<decltype(s)>;
            constexpr bool custom = std::is_same_v<Kind, Steps::Custom>;
            switch (role) {
            case StepsModel::Type:
                return QVariant::fromValue(type(BaseProtocol::Step(s)));
            case StepsModel::Name:
                return QString::fromStdString(s.name);
            case StepsModel::Description:
                return QString::fromStdString(s.description);
            case StepsModel::WaitTimeInSec:
                if constexpr (has_wait_time_v<Kind>)
                    return QVariant::fromValue(static_cast<qint64>(s.wait_time_seconds));
                return {};
            case StepsModel::WaitTimeEnabled:
                if constexpr (custom)
                    return s.wait_time_enabled;
                return {};
            case StepsModel::WaitTimeUnit:
                if constexpr (has_wait_time_v<Kind>)
                    return QVariant::fromValue(static_cast<TimeUnit>(readable_unit(s.preferred_time_unit)));
                return {};
            case StepsModel::Image:
                if constexpr (custom)
                    return QVariant::fromValue(decoded_image(s));
                return QVariant::fromValue(QImage());
            case StepsModel::ImageEnabled:
                if constexpr (custom)
                    return s.image_enabled;
                return {};
            case StepsModel::Removable:
                return custom;
            default:
                return {};
            }
        },
        step.as_variant());
}

// Applies a plain edit of `role` to `step`; false when it does not apply.
bool edit_step(BaseProtocol::Step& step, const QVariant& value, int role)
{
    // The visitor changes the caller's step in place, which is a copy that setData then writes
    // back. Type and Removable are refused as read-only, and WaitTimeUnit is missing here because
    // set_wait_time_unit has to adjust the seconds as well.
    return std::visit(
        [&value, role](auto& s) -> bool {
            using Kind = std::decay_t<decltype(s)>;
            constexpr bool custom = std::is_same_v<Kind, Steps::Custom>;
            switch (role) {
            case StepsModel::Name:
                s.name = value.toString().toStdString();
                return true;
            case StepsModel::Description:
                s.description = value.toString().toStdString();
                return true;
            case StepsModel::WaitTimeInSec:
                if constexpr (has_wait_time_v<Kind>) {
                    // The value is taken as seconds whatever the preferred unit is; a value that
                    // is no number gives 0.
                    s.wait_time_seconds = value.toLongLong();
                    return true;
                }
                return false;
            case StepsModel::WaitTimeEnabled:
                if constexpr (custom) {
                    s.wait_time_enabled = value.toBool();
                    return true;
                }
                return false;
            case StepsModel::Image:
                if constexpr (custom) {
                    s.image.set_content(png_bytes(value));
                    return true;
                }
                return false;
            case StepsModel::ImageEnabled:
                if constexpr (custom) {
                    s.image_enabled = value.toBool();
                    return true;
                }
                return false;
            default:
                return false;
            }
        },
        step.as_variant());
}

void log_step_index_beyond_end(std::size_t index, int rows)
{
    orv::foundation::logging::detail::logger(log_c_app())
        ->error("Step index {} lies beyond the {} steps. Nothing added!", index, rows);
}

} // namespace detail::steps_model

BaseProtocol::Step default_step(StepsModel::StepType type)
{
    using Steps = BaseProtocol::WorkflowSteps;
    switch (type) {
    case StepsModel::TimerStep: {
        Steps::Timer step;
        step.wait_time_seconds = 0;
        step.preferred_time_unit = Steps::TimeUnit::Minutes;
        return BaseProtocol::Step(step);
    }
    case StepsModel::CustomStep: {
        Steps::Custom step;
        // 300 seconds in minutes make a new custom step start at 5 minutes.
        step.wait_time_seconds = 300;
        step.preferred_time_unit = Steps::TimeUnit::Minutes;
        return BaseProtocol::Step(step);
    }
    default:
        return BaseProtocol::Step(Steps::Readout{});
    }
}

StepsModel::StepType type(const BaseProtocol::Step& step)
{
    using Steps = BaseProtocol::WorkflowSteps;
    if (std::holds_alternative<Steps::Custom>(step.as_variant()))
        return StepsModel::CustomStep;
    if (std::holds_alternative<Steps::Timer>(step.as_variant()))
        return StepsModel::TimerStep;
    // Whatever is neither custom nor timer counts as a readout, so a new alternative in the union
    // would need its own test above.
    return StepsModel::ReadoutStep;
}

std::int64_t time_unit_in_sec(BaseProtocol::WorkflowSteps::TimeUnit unit)
{
    using Unit = BaseProtocol::WorkflowSteps::TimeUnit;
    switch (unit) {
    case Unit::Seconds:
        return 1;
    case Unit::Minutes:
        return 60;
    case Unit::Hours:
        return 3600;
    }
    // The switch has no default, so a number outside the enumeration ends here. Callers in this
    // model check the unit first, or replace a damaged one with seconds.
    throw std::runtime_error(fmt::format("Unknown time unti step: {}", static_cast<int>(unit)));
}

// Leaves m_mutable_protocol null, which is what makes editable() false and the model read-only.
StepsModel::StepsModel(std::shared_ptr<const BaseProtocol> protocol)
    : m_protocol(std::move(protocol))
{
    connect_protocol();
}

// Both pointers share one protocol. m_protocol is declared first and so takes its copy before the
// argument is moved from.
StepsModel::StepsModel(std::shared_ptr<BaseProtocol> protocol)
    : m_protocol(protocol)
    , m_mutable_protocol(std::move(protocol))
{
    connect_protocol();
}

StepsModel::~StepsModel() = default;

// Without a protocol nothing is connected, so the relay slots may use m_protocol unchecked. The
// announced count is taken before the first signal can arrive, since the slots compare against it.
void StepsModel::connect_protocol()
{
    if (!m_protocol)
        return;
    m_announced_rows = static_cast<int>(m_protocol->workflow_steps().size());
    const BaseProtocol* protocol = m_protocol.get();
    connect(protocol, &BaseProtocol::workflow_step_added, this, &StepsModel::relay_added);
    connect(protocol, &BaseProtocol::workflow_step_removed, this, &StepsModel::relay_removed);
    connect(protocol, &BaseProtocol::workflow_step_changed, this, &StepsModel::relay_changed);
    connect(protocol, &BaseProtocol::workflow_steps_moved, this, &StepsModel::relay_moved);
}

bool StepsModel::editable() const
{
    return m_protocol && m_mutable_protocol;
}

int StepsModel::rowCount(const QModelIndex&) const
{
    if (!m_protocol)
        return 0;
    // While a change is being announced the protocol already has the new count, but the views must
    // still see the old one until the change ends.
    if (m_pending.kind != PendingChange::None)
        return m_announced_rows;
    return static_cast<int>(m_protocol->workflow_steps().size());
}

// Translates a row as the views still know it into its place in the already changed protocol.
// Outside an announcement the two are the same.
int StepsModel::protocol_row(int row) const
{
    const PendingChange& p = m_pending;
    switch (p.kind) {
    case PendingChange::None:
        return row;
    case PendingChange::Insert:
        // After an insertion at 2, old row 1 stays 1 and old row 2 is now found at 3.
        return row < p.first ? row : row + 1;
    case PendingChange::Remove:
        // After a removal at 1, old row 1 no longer exists and gives -1, while old row 2 is now at
        // 1.
        return row < p.first ? row : row == p.first ? -1 : row - 1;
    case PendingChange::Move: {
        const int block_end = p.first + p.count;
        // Moving up: with first 3, count 2 and destination 1, old rows 3 and 4 are now at 1 and 2,
        // and the rows 1 and 2 they passed are at 3 and 4.
        if (p.destination < p.first) {
            if (row >= p.first && row < block_end)
                return p.destination + (row - p.first);
            if (row >= p.destination && row < p.first)
                return row + p.count;
            return row;
        }
        // Moving down: the destination counts rows before the block is taken out, hence the
        // subtraction. With first 0, count 2 and destination 4, old row 0 is now at 2 and old row
        // 2 is at 0.
        if (row >= p.first && row < block_end)
            return p.destination - p.count + (row - p.first);
        if (row >= block_end && row < p.destination)
            return row - p.count;
        return row;
    }
    }
    return row;
}

QVariant StepsModel::data(const QModelIndex& index, int role) const
{
    // hasIndex checks against rowCount, so during an announcement the old rows count as valid and
    // are translated below. A row just removed gives -1 and reads as empty.
    if (!m_protocol || !hasIndex(index.row(), index.column()))
        return {};
    const int row = protocol_row(index.row());
    const auto& steps = m_protocol->workflow_steps();
    if (row < 0 || static_cast<std::size_t>(row) >= steps.size())
        return {};
    return detail::steps_model::step_value(steps[static_cast<std::size_t>(row)], role);
}

QHash<int, QByteArray> StepsModel::roleNames() const
{
    return {
        {Type, "type"},
        {Name, "name"},
        {Description, "description"},
        {WaitTimeInSec, "wait_time_in_sec"},
        {WaitTimeEnabled, "wait_time_enabled"},
        {WaitTimeUnit, "wait_time_unit"},
        {Image, "image"},
        {ImageEnabled, "image_enabled"},
        {Removable, "removable"},
    };
}

Qt::ItemFlags StepsModel::flags(const QModelIndex& index) const
{
    // The root is no item: its flags stay the list model's.
    const Qt::ItemFlags base = QAbstractListModel::flags(index);
    return editable() && index.isValid() ? base | Qt::ItemIsEditable : base;
}

Qt::DropActions StepsModel::supportedDropActions() const
{
    return editable() ? Qt::MoveAction : Qt::IgnoreAction;
}

// Negative numbers are refused before the casts, which would turn them into huge sizes. The
// destination is the row before which the block lands, counted before the move. The views hear of
// the move through relay_moved, not from here.
bool StepsModel::moveRows(const QModelIndex&, int source_row, int count, const QModelIndex&, int destination_child)
{
    if (!editable() || source_row < 0 || count < 0 || destination_child < 0)
        return false;
    return m_mutable_protocol->move_workflow_steps(static_cast<std::size_t>(source_row),
                                                   static_cast<std::size_t>(count),
                                                   static_cast<std::size_t>(destination_child));
}

// Edits a copy of the step and gives it back to the protocol. No dataChanged is emitted here; that
// is left to relay_changed, which runs on the protocol's signal.
bool StepsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!editable() || !index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= rowCount())
        return false;
    const int row = index.row();
    BaseProtocol::Step step = m_protocol->workflow_steps()[static_cast<std::size_t>(row)];
    // The unit takes its own path because changing it also changes the stored seconds.
    if (role == WaitTimeUnit)
        return set_wait_time_unit(row, std::move(step), value);
    if (!detail::steps_model::edit_step(step, value, role))
        return false;
    m_mutable_protocol->update_workflow_step(static_cast<std::size_t>(row), step);
    return true;
}

// Keeps the number the user sees and changes its unit, so the stored seconds are scaled: 300
// seconds in minutes are 5, and switching to hours stores 5 * 3600 = 18000. Values that are no
// known unit, and steps without a wait time, are refused before anything is written.
bool StepsModel::set_wait_time_unit(int row, BaseProtocol::Step step, const QVariant& value)
{
    namespace sm = detail::steps_model;
    bool is_number = false;
    const int requested = value.toInt(&is_number);
    if (!is_number || !sm::is_known_unit(requested))
        return false;
    const auto new_unit = static_cast<sm::StoredUnit>(requested);
    std::int64_t new_wait = 0;
    const bool applies = std::visit(
        [&](auto& s) -> bool {
            using Kind = std::decay_t<decltype(s)>;
            if constexpr (sm::has_wait_time_v<Kind>) {
                const std::int64_t old_seconds = time_unit_in_sec(sm::readable_unit(s.preferred_time_unit));
                // The division comes first and drops the remainder: 90 seconds shown in minutes
                // count as 1, so a switch to seconds stores 1.
                new_wait = time_unit_in_sec(new_unit) * (s.wait_time_seconds / old_seconds);
                s.preferred_time_unit = new_unit;
                return true;
            }
            return false;
        },
        step.as_variant());
    if (!applies)
        return false;
    // Two writes follow each other: the first stores the new unit with the old seconds, then
    // setData fetches the step from the protocol again and replaces the seconds.
    m_mutable_protocol->update_workflow_step(static_cast<std::size_t>(row), step);
    setData(this->index(row, 0), QVariant::fromValue(static_cast<qint64>(new_wait)), WaitTimeInSec);
    return true;
}

void StepsModel::add_step(StepType type, size_t index)
{
    if (!editable())
        return;
    // An index equal to the row count is allowed and appends the step; anything above it is logged
    // and dropped.
    if (index > static_cast<std::size_t>(rowCount())) {
        detail::steps_model::log_step_index_beyond_end(index, rowCount());
        return;
    }
    m_mutable_protocol->add_workflow_step(index, default_step(type));
}

// Does nothing on a read-only model. The row leaves the views only when the protocol's signal
// reaches relay_removed.
void StepsModel::remove_step(size_t index)
{
    if (editable())
        m_mutable_protocol->remove_workflow_step(index);
}

void StepsModel::set_custom_image(QUrl url, size_t index)
{
    const QImage image(url.toLocalFile());
    // An index outside the list gives an invalid model index, which setData refuses, as it does
    // for a step that is not custom.
    setData(this->index(static_cast<int>(index), 0), QVariant::fromValue(image), Image);
}

// The way out when a signal cannot be matched to single rows: the announced count is taken anew
// from the protocol, so later signals are compared with the right number.
void StepsModel::reset_rows()
{
    beginResetModel();
    m_pending = {};
    m_announced_rows = static_cast<int>(m_protocol->workflow_steps().size());
    endResetModel();
}

void StepsModel::relay_added(std::size_t index)
{
    const int rows = static_cast<int>(m_protocol->workflow_steps().size());
    // A single insertion must leave exactly one step more than announced. If 4 rows are announced
    // and the protocol already has 6, the position cannot be relied on and the list is reset.
    if (index > static_cast<std::size_t>(m_announced_rows) || rows != m_announced_rows + 1) {
        reset_rows();
        return;
    }
    const int row = static_cast<int>(index);
    // The pending change must be set before beginInsertRows, because views may read rows while it
    // emits. It is cleared before endInsertRows, so that they then see the new count and rows.
    m_pending = {PendingChange::Insert, row, 1, 0};
    beginInsertRows({}, row, row);
    m_pending = {};
    m_announced_rows = rows;
    endInsertRows();
}

void StepsModel::relay_removed(std::size_t index)
{
    const int rows = static_cast<int>(m_protocol->workflow_steps().size());
    // Here the index refers to the old rows, so it must lie below the announced count, and exactly
    // one step must be gone.
    if (index >= static_cast<std::size_t>(m_announced_rows) || rows != m_announced_rows - 1) {
        reset_rows();
        return;
    }
    const int row = static_cast<int>(index);
    // Same order as in relay_added: old rows are visible during the begin call, and the removed
    // one reads as empty.
    m_pending = {PendingChange::Remove, row, 1, 0};
    beginRemoveRows({}, row, row);
    m_pending = {};
    m_announced_rows = rows;
    endRemoveRows();
}

void StepsModel::relay_changed(std::size_t index)
{
    if (static_cast<int>(m_protocol->workflow_steps().size()) != m_announced_rows) {
        reset_rows();
        return;
    }
    const QModelIndex changed = this->index(static_cast<int>(index), 0);
    // An empty role list tells the views that any role may have changed.
    emit dataChanged(changed, changed, {});
}

void StepsModel::relay_moved(std::size_t start_index, std::size_t count, std::size_t end_index)
{
    // A move onto itself changes nothing the views could see.
    if (end_index >= start_index && end_index <= start_index + count)
        return;
    if (static_cast<int>(m_protocol->workflow_steps().size()) != m_announced_rows) {
        reset_rows();
        return;
    }
    const int first = static_cast<int>(start_index);
    const int size = static_cast<int>(count);
    const int destination = static_cast<int>(end_index);
    m_pending = {PendingChange::Move, first, size, destination};
    // Qt returns false for a move it considers invalid, and endMoveRows must not be called then.
    // The pending change is dropped and the views are reset instead.
    if (beginMoveRows({}, first, first + size - 1, {}, destination)) {
        m_pending = {};
        endMoveRows();
        return;
    }
    m_pending = {};
    reset_rows();
}

} // namespace data::protocol

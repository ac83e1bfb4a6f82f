/*
 * Shows a protocol's validation criteria as list rows and pairs each with a formula object and a
 * variable table. The protocol holds the data: setData(), insertRows() and removeRows() call it,
 * and its signals come back through on_updated(), on_added() and on_removed(), which adjust the
 * entries and notify the views. Edits made in a formula object reach the protocol through
 * write_back(). Entries must stay in criterion order, one per criterion; when a signal does not
 * fit the counts, the rows are rebuilt.
 */
#include "data/protocol/validationmodel.h"

#include "data/protocol/baseprotocol.h"
#include "data/protocol/formula/formula.h"
#include "data/protocol/formula/formulavariabletablemodel.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"

#include "foundation/data/record/uuidtext.h"

#include <QJSEngine>

#include <algorithm>
#include <vector>

namespace data::protocol {

namespace detail {

using orv::foundation::logging::detail::logger;
using ValidationFormula = data::protocol::formula::Formula;
using ValidationVariables = data::protocol::formula::FormulaVariableTableModel;

struct ValidationModelPrivate
{
    struct Entry
    {
        std::shared_ptr<ValidationFormula> formula;
        std::shared_ptr<ValidationVariables> variables;
    };

    // A relayed insertion or removal announced but not yet ended: the views
    // still see the rows as they were.
    enum class Pending { None, Insert, Remove };

    ValidationModel* q;
    std::shared_ptr<BaseProtocol> protocol;
    // entries[i] mirrors criterion i; the two can be out of step between a change in the protocol
    // and the handling of its signal.
    std::vector<Entry> entries;
    Pending pending = Pending::None;
    int pending_row = 0;

    Entry make_entry() const
    {
        auto formula = std::make_shared<ValidationFormula>();
        auto variables = std::make_shared<ValidationVariables>(ValidationVariables::VariableSet::ValidationCriterion,
                                                               std::weak_ptr<const BaseProtocol>(protocol), formula);
        // The entry owns both. A view that calls data() gets them back from
        // an invokable, and the script engine takes such parentless objects
        // as its own and deletes them when it collects garbage.
        QJSEngine::setObjectOwnership(formula.get(), QJSEngine::CppOwnership);
        QJSEngine::setObjectOwnership(variables.get(), QJSEngine::CppOwnership);
        return {std::move(formula), std::move(variables)};
    }

    bool holds_criterion(std::size_t i) const
    {
        // Both bounds matter, since either side may be the shorter one while a change is being
        // relayed. A null protocol holds no criterion.
        return protocol && i < static_cast<std::size_t>(protocol->validation_criteria_count()) && i < entries.size();
    }

    void load(std::size_t i)
    {
        if (!holds_criterion(i))
            return;
        const auto criterion = protocol->validation_criteria(i);
        if (!criterion)
            return;
        entries[i].formula->set_text(QString::fromStdString(criterion->formula.text));
        entries[i].formula->set_blank_auto_processing(criterion->formula.use_blank_correction);
    }

    // The sender is looked up by address rather than by a captured index, because insertions and
    // removals shift the rows. With formulas F0, F1 and F2, removing row 0 puts F1 at index 0, and
    // its next edit must reach criterion 0. An edit from a formula without an entry or a criterion
    // is dropped.
    void write_back(const ValidationFormula* sender)
    {
        const auto found = std::find_if(entries.begin(), entries.end(),
                                        [sender](const Entry& entry) { return entry.formula.get() == sender; });
        if (found == entries.end())
            return;
        const auto i = static_cast<std::size_t>(found - entries.begin());
        if (!holds_criterion(i))
            return;
        auto criterion = protocol->validation_criteria(i);
        if (!criterion)
            return;
        // Text and flag are laid over a criterion just read from the protocol, so its name,
        // enabled state and other fields survive the update.
        criterion->formula.text = found->formula->text().toStdString();
        criterion->formula.use_blank_correction = found->formula->blank_auto_processing();
        protocol->update_validation_criteria(i, *criterion);
    }

    void connect_entry(const Entry& entry)
    {
        const ValidationFormula* formula = entry.formula.get();
        // The connection ends when the formula or q, its context object, is destroyed. The
        // captured formula pointer serves only for comparison and owns nothing.
        QObject::connect(formula, &ValidationFormula::blank_auto_processing_changed, q,
                         [this, formula] { write_back(formula); });
        QObject::connect(formula, &ValidationFormula::text_changed, q, [this, formula] { write_back(formula); });
    }

    // Builds one entry per criterion, each loaded before it is connected so
    // that loading writes nothing back.
    void build_entries()
    {
        const int count = protocol->validation_criteria_count();
        for (int i = 0; i < count; ++i) {
            entries.push_back(make_entry());
            load(static_cast<std::size_t>(i));
            connect_entry(entries.back());
        }
    }

    // Replaces every formula and variable table, so pointers that views got from data() earlier
    // may be gone; the reset makes views fetch new ones.
    void rebuild()
    {
        q->beginResetModel();
        pending = Pending::None;
        entries.clear();
        build_entries();
        q->endResetModel();
    }

    // The protocol's criterion index of a row the views know; -1 for none.
    int criterion_row(int row) const
    {
        // With criteria A, B, C and X added at 1, the protocol already holds A, X, B, C: view row
        // 1 is still B, which is criterion 2. With B removed from A, B, C, view row 2 is C, now
        // criterion 1, and view row 1 has no criterion left.
        switch (pending) {
        case Pending::Insert:
            return row < pending_row ? row : row + 1;
        case Pending::Remove:
            return row < pending_row ? row : row == pending_row ? -1 : row - 1;
        case Pending::None:
            break;
        }
        return row;
    }

    bool announces_one_more(std::size_t i) const
    {
        // i may equal the entry count, which means an append: two entries, three criteria and i =
        // 2 pass. Two additions made before the first signal is handled leave four criteria and
        // fail the test.
        return i <= entries.size() && protocol->validation_criteria_count() == static_cast<int>(entries.size()) + 1;
    }

    bool announces_one_less(std::size_t i) const
    {
        return i < entries.size() && protocol->validation_criteria_count() + 1 == static_cast<int>(entries.size());
    }

    void on_updated(std::size_t i)
    {
        logger(log_c_app())->debug("ValidationModel criteria updated: {}", i);
        if (protocol->validation_criteria_count() != static_cast<int>(entries.size())) {
            rebuild();
            return;
        }
        load(i);
        const QModelIndex cell = q->index(static_cast<int>(i), 0);
        emit q->dataChanged(cell, cell, {});
    }

    void on_added(std::size_t i)
    {
        logger(log_c_app())->debug("ValidationModel criteria added: {}", i);
        if (!announces_one_more(i)) {
            rebuild();
            return;
        }
        const int row = static_cast<int>(i);
        // The pending mark has to cover exactly the begin call: views may query rows while it
        // runs, and they must get the old count and the old contents. Once it returns, rowCount()
        // takes the protocol's count, which already includes the new row.
        pending = Pending::Insert;
        pending_row = row;
        q->beginInsertRows({}, row, row);
        pending = Pending::None;
        entries.insert(entries.begin() + row, make_entry());
        connect_entry(entries[i]);
        q->endInsertRows();
        // Loaded after the insertion with the signals connected: a load that
        // changes the formula's defaults writes the criterion back at once.
        load(i);
    }

    void on_removed(std::size_t i)
    {
        logger(log_c_app())->debug("ValidationModel criteria removed: {}", i);
        if (!announces_one_less(i)) {
            rebuild();
            return;
        }
        const int row = static_cast<int>(i);
        // While beginRemoveRows() runs, rowCount() still counts the leaving row, and data()
        // answers it with an empty value because its criterion is already gone.
        pending = Pending::Remove;
        pending_row = row;
        q->beginRemoveRows({}, row, row);
        pending = Pending::None;
        entries.erase(entries.begin() + row);
        q->endRemoveRows();
    }

    BaseProtocol::Criterion new_criterion() const
    {
        BaseProtocol::Criterion criterion;
        criterion.enabled = true;
        criterion.formula.id = orv::foundation::data::record::random_uuid();
        criterion.formula.use_blank_correction = protocol->use_blank_correction();
        criterion.formula.use_dilution = false;
        criterion.formula.use_concentration = false;
        return criterion;
    }
};

} // namespace detail

ValidationModel::ValidationModel(std::shared_ptr<BaseProtocol> protocol, QObject* parent)
    : QAbstractListModel(parent)
    , d(std::make_unique<detail::ValidationModelPrivate>(detail::ValidationModelPrivate{this, std::move(protocol), {}}))
{
    // Without a protocol the model stays empty for good: nothing is connected, rowCount() gives 0
    // and edits are refused.
    if (!d->protocol)
        return;
    d->build_entries();
    const BaseProtocol* source = d->protocol.get();
    connect(source, &BaseProtocol::validation_criteria_updated, this, [this](size_t i) { d->on_updated(i); });
    connect(source, &BaseProtocol::validation_criteria_added, this, [this](size_t i) { d->on_added(i); });
    connect(source, &BaseProtocol::validation_criteria_removed, this, [this](size_t i) { d->on_removed(i); });
}

ValidationModel::~ValidationModel()
{
    // The entries go while the private part they write back through exists.
    d->entries.clear();
}

int ValidationModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !d->protocol)
        return 0;
    if (d->pending != detail::ValidationModelPrivate::Pending::None)
        return static_cast<int>(d->entries.size());
    return d->protocol->validation_criteria_count();
}

QVariant ValidationModel::data(const QModelIndex& index, int role) const
{
    // The entry bound is checked apart from rowCount(), because the protocol's count can run ahead
    // of the entries until its signal is handled.
    if (!d->protocol || !index.isValid() || index.row() >= rowCount()
        || static_cast<std::size_t>(index.row()) >= d->entries.size())
        return {};
    const int row = d->criterion_row(index.row());
    if (row < 0)
        return {};
    // Entries are indexed by the view's row, not by the translated one, since they keep the old
    // layout as long as a change is pending.
    const auto& entry = d->entries[static_cast<std::size_t>(index.row())];
    switch (role) {
    case NameRole: {
        const auto criterion = d->protocol->validation_criteria(static_cast<std::size_t>(row));
        return criterion ? QString::fromStdString(criterion->name) : QString();
    }
    case EnabledRole: {
        const auto criterion = d->protocol->validation_criteria(static_cast<std::size_t>(row));
        return criterion ? criterion->enabled : false;
    }
    case FormulaRole:
        return QVariant::fromValue(entry.formula.get());
    case FormulaVariablesRole:
        return QVariant::fromValue(entry.variables.get());
    default:
        return {};
    }
}

bool ValidationModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!d->protocol || !index.isValid() || index.row() >= rowCount())
        return false;
    const auto row = static_cast<std::size_t>(index.row());
    auto criterion = d->protocol->validation_criteria(row);
    if (!criterion)
        return false;
    if (role == EnabledRole)
        criterion->enabled = value.toBool();
    else if (role == NameRole)
        criterion->name = value.toString().toStdString();
    else
        return false;
    // dataChanged is not emitted here; it comes from on_updated() when the protocol signals the
    // update.
    d->protocol->update_validation_criteria(row, *criterion);
    return true;
}

QHash<int, QByteArray> ValidationModel::roleNames() const
{
    return {
        {NameRole, "name"},
        {EnabledRole, "enabled"},
        {FormulaRole, "formula"},
        {FormulaVariablesRole, "formulaVariables"},
    };
}

bool ValidationModel::insertRows(int row, int count, const QModelIndex&)
{
    if (row < 0 || !d->protocol)
        return false;
    if (row > rowCount()) {
        detail::logger(log_c_app())
            ->error("Validation criterion row {} lies beyond the {} rows. Nothing added!", row, rowCount());
        return false;
    }
    // Each addition goes one place further down, so row 1 and count 2 add at 1 and 2. The rows
    // reach the views through on_added(). A count of zero or less adds nothing and still returns
    // true.
    for (int k = 0; k < count; ++k)
        d->protocol->add_validation_criteria(static_cast<std::size_t>(row + k), d->new_criterion());
    return true;
}

bool ValidationModel::insertRows(int row, int count)
{
    return insertRows(row, count, QModelIndex());
}

bool ValidationModel::removeRows(int row, int count, const QModelIndex&)
{
    if (row < 0 || !d->protocol)
        return false;
    // The index stays the same because later criteria move up: from A, B, C, D, row 1 and count 2
    // remove B, then C.
    for (int k = 0; k < count; ++k)
        d->protocol->remove_validation_criteria(static_cast<std::size_t>(row));
    return true;
}

bool ValidationModel::removeRows(int row, int count)
{
    return removeRows(row, count, QModelIndex());
}

} // namespace data::protocol

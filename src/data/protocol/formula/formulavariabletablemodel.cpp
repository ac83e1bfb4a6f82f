/*
 * Lists the variables a formula may use under a given protocol, with their names and colours, as a
 * table of one column per readout. The constructor connects the signals of the protocol, the
 * formula and the language change to one refresh, which rebuilds all columns and then reports the
 * names that disappeared. Single-sample protocols and plates fill the columns by different rules,
 * and any other protocol leaves the table empty. Lookups by formula name ignore letter case and
 * fall back to the built-in dilution variable, which is not a cell of the table.
 */
#include "data/protocol/formula/formulavariabletablemodel.h"

#include "data/protocol/baseprotocol.h"
#include "data/protocol/formula/formula.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "data/protocol/plateprotocol.h"
#include "utility/languagechange.h"

#include <QSet>

#include <vector>

namespace data::protocol::formula {

namespace detail {

// The colours of the kinds, made once per process.
struct VariableTableColours
{
    QColor standard_foreground = QColor::fromString(QLatin1String("#AF2B2B"));
    QColor standard_background = QColor::fromString(QLatin1String("#FFAAAA"));
    QColor blank_foreground = QColor::fromString(QLatin1String("#216E1A"));
    QColor blank_background = QColor::fromString(QLatin1String("#C0F2AE"));
    QColor sample_foreground = QColor::fromString(QLatin1String("#000000"));
    QColor sample_background = QColor::fromString(QLatin1String("#D6D6D6"));
    QColor dilution_foreground = QColor::fromString(QLatin1String("black"));
    QColor dilution_background = QColor::fromString(QLatin1String("white"));
};

const VariableTableColours& variable_table_colours()
{
    // Made on the first call, so the colours are parsed once however often the table is rebuilt.
    static const VariableTableColours colours;
    return colours;
}

struct FormulaVariableTableModelPrivate
{
    using Entry = FormulaVariableTableModel::VariableEntry;
    using Column = std::vector<Entry>;

    FormulaVariableTableModelPrivate(FormulaVariableTableModel* owner, FormulaVariableTableModel::VariableSet set,
                                     std::weak_ptr<const BaseProtocol> source, std::shared_ptr<Formula> edited)
        : q(owner)
        , variable_set(set)
        , protocol(std::move(source))
        , formula(std::move(edited))
    {
    }

    // A table made without a formula reads the flag of a new formula.
    bool blank_auto_processing() const { return formula ? formula->blank_auto_processing() : true; }

    // Linear search through all columns; the first match wins. The pointer goes into columns and
    // is valid only until the next refresh.
    const Entry* find(const QString& formula_name) const
    {
        for (const Column& column : columns)
            for (const Entry& entry : column)
                if (entry.formula_name.compare(formula_name, Qt::CaseInsensitive) == 0)
                    return &entry;
        return nullptr;
    }

    static bool is_dilution(const QString& formula_name)
    {
        return formula_name.compare(FormulaVariableTableModel::dilution_variable, Qt::CaseInsensitive) == 0;
    }

    static QColor component_colour(const std::string& colour_text, const QColor& fallback)
    {
        // An absent colour and one Qt cannot parse both give the fallback, so the result is usable
        // unless the fallback is invalid.
        if (colour_text.empty())
            return fallback;
        const QColor colour = QColor::fromString(QString::fromStdString(colour_text));
        return colour.isValid() ? colour : fallback;
    }

    static QString base_text(const PlateProtocol::Component& component)
    {
        // The name is optional; the label stands in when it is empty.
        return QString::fromStdString(component.name.empty() ? component.label : component.name);
    }

    // A plate component's variables show white on the component's colour.
    static Entry component_entry(const QString& name, const QString& formula_name, const QColor& background)
    {
        return {name, name, formula_name, QColor(Qt::white), background};
    }

    // Known components give one variable per table row, control components
    // one each, except the blank that the formula subtracts by itself.
    void build_plate_column(const PlateProtocol& plate)
    {
        const auto& colours = variable_table_colours();
        // The names the evaluation reads the rows under.
        const auto names = plate.formula_variable_names();
        // A plate has no separate readouts here, so all its variables go into a single column.
        Column column;
        for (const auto& component : plate.known_components()) {
            if (!component)
                continue;
            const QString base = base_text(*component);
            const auto& row_names = names.at(component.get());
            const QColor background = component_colour(component->color_hex, colours.standard_background);
            // One entry per row name, so a component without rows adds none. With one row the base
            // text stands alone; with three, "IgG" gives "IgG 1", "IgG 2" and "IgG 3".
            const std::size_t rows = row_names.size();
            for (std::size_t row = 0; row < rows; ++row)
                column.push_back(component_entry(rows < 2 ? base : QStringLiteral("%1 %2").arg(base).arg(row + 1),
                                                 QString::fromStdString(row_names[row]), background));
        }
        // Both switches must be on: the plate corrects by the blank and the formula does it by
        // itself. A formula could otherwise use the blank a second time.
        const bool blank_subtracted = plate.use_blank_correction() && blank_auto_processing();
        for (const auto& component : plate.control_components()) {
            // The blank is recognised by its label, not by its name, which may be any text.
            if (!component || (component->label == "BK" && blank_subtracted))
                continue;
            // A control component is listed once under its first row name, so names must hold at
            // least one for it.
            column.push_back(component_entry(base_text(*component),
                                             QString::fromStdString(names.at(component.get()).front()),
                                             component_colour(component->color_hex, colours.blank_background)));
        }
        // Added even when no component gave an entry: the table then has one column and no rows.
        columns.push_back(std::move(column));
    }

    // "<number>. <text>", the form of numbered names.
    static QString numbered(std::size_t number, const QString& text)
    {
        return QStringLiteral("%1. %2").arg(QString::number(number), text);
    }

    // Standards per readout column: one under a direct analysis, one per
    // stored standard under a regression, while standards are measured.
    static std::size_t standard_variable_count(const pimrose::PimroseProtocol& single)
    {
        // Standards exist for quantitative evaluations only; every other evaluation gives 0
        // whatever the switches say.
        if (single.evaluation() != Evaluation::Quantitative)
            return 0;
        switch (single.analysis()) {
        case Analysis::Direct: return single.with_standard() ? 1 : 0;
        case Analysis::Regression: return single.with_standard() ? single.standards().size() : 0;
        case Analysis::NoAnalysis: break;
        }
        return 0;
    }

    // One column per readout: the blank (unless the formula subtracts it by
    // itself), the standards, then the sample of an evaluation formula.
    void build_single_sample_columns(const pimrose::PimroseProtocol& single)
    {
        // Only a quantitative direct analysis can have several readouts; everything else has one
        // column.
        std::size_t readouts = 1;
        if (single.evaluation() == Evaluation::Quantitative && single.analysis() == Analysis::Direct) {
            const int count = single.readout_count();
            // Without a readout there is no column at all, and the table stays empty.
            if (count < 1)
                return;
            readouts = static_cast<std::size_t>(count);
        }
        const std::size_t standards = standard_variable_count(single);
        // A regression's standards are read by their own variables, which
        // removals leave out of sequence; the direct analysis's one is ST_0.
        const auto stored_standards = single.analysis() == Analysis::Regression
                                          ? single.standards()
                                          : std::vector<data::KnownLabel>{};
        // The blank is offered only if the protocol has one and the formula does not subtract it
        // already.
        const bool blank = single.with_blank() && !blank_auto_processing();
        // Formulas of the other variable sets get no sample variable.
        const bool sample = variable_set == FormulaVariableTableModel::VariableSet::EvaluationFormula;
        // The texts are fetched anew on each rebuild, which is why a language change has to
        // trigger a refresh.
        const QString blank_name = qtTrId("well-label-blank");
        const QString standard_name = qtTrId("well-label-standard");
        const QString sample_name = qtTrId("well-label-sample");
        const auto& colours = variable_table_colours();
        // A single readout shows names alone; more readouts number them by readout.
        const auto shown = [readouts](std::size_t readout, const QString& name) {
            return readouts == 1 ? name : numbered(readout + 1, name);
        };
        // Two readouts of a direct analysis with blank, standard and sample give BK[0], ST_0[0],
        // OD[0] in the first column and BK[1], ST_0[1], OD[1] in the second. The same switches
        // apply to every column, so all have equally many rows, as rowCount assumes.
        for (std::size_t readout = 0; readout < readouts; ++readout) {
            Column column;
            if (blank)
                column.push_back({shown(readout, blank_name), blank_name, QStringLiteral("BK[%1]").arg(readout),
                                  colours.blank_foreground, colours.blank_background});
            for (std::size_t j = 0; j < standards; ++j) {
                // Several standards occur only under a regression, where there is one readout; the
                // number then tells the standards apart.
                const QString name = standards == 1 ? standard_name : numbered(j + 1, standard_name);
                // Under a regression the stored short name is used, so if the second of three
                // standards was removed, the third keeps its own variable instead of moving up.
                const QString variable = j < stored_standards.size()
                                             ? QString::fromStdString(stored_standards[j].short_name)
                                             : QStringLiteral("ST_%1").arg(j);
                // In a table with several readouts the cell is numbered by readout, while the
                // display text in the formula leaves that number out.
                column.push_back({readouts == 1 ? name : numbered(readout + 1, standard_name), name,
                                  QStringLiteral("%1[%2]").arg(variable).arg(readout), colours.standard_foreground,
                                  colours.standard_background});
            }
            if (sample)
                column.push_back({shown(readout, sample_name), sample_name, QStringLiteral("OD[%1]").arg(readout),
                                  colours.sample_foreground, colours.sample_background});
            columns.push_back(std::move(column));
        }
    }

    void build_columns()
    {
        // The lock keeps the protocol alive while the columns are built from it. If it is gone,
        // the table stays empty, as refresh has already cleared it.
        const auto alive = protocol.lock();
        if (!alive)
            return;
        if (const auto* single = dynamic_cast<const pimrose::PimroseProtocol*>(alive.get()))
            build_single_sample_columns(*single);
        else if (const auto* plate = dynamic_cast<const PlateProtocol*>(alive.get()))
            build_plate_column(*plate);
    }

    void refresh()
    {
        // The old names have to be collected before the columns are cleared, or there would be
        // nothing to compare with.
        const QStringList old_names = q->vector_variables();
        q->beginResetModel();
        columns.clear();
        build_columns();
        q->endResetModel();
        const QStringList new_names = q->vector_variables();
        // Going from three readouts to two leaves, for example, BK[2] and OD[2] in the set. Names
        // are compared exactly here, and the order of the reported list is unspecified.
        QSet<QString> removed(old_names.begin(), old_names.end());
        for (const QString& name : new_names)
            removed.remove(name);
        // Sent after the reset, so receivers already see the new table; the list is empty when no
        // name was lost.
        emit q->removed_variable_names(QStringList(removed.begin(), removed.end()));
    }

    void connect_protocol(const BaseProtocol& alive)
    {
        // Every signal leads to a full rebuild, so a change that touches several properties may
        // rebuild more than once. The model is the context object of each connection, which ties
        // the connection to its lifetime.
        const auto refresh_table = [this] { refresh(); };
        QObject::connect(&alive, &BaseProtocol::evaluation_changed, q, refresh_table);
        QObject::connect(&alive, &BaseProtocol::analysis_changed, q, refresh_table);
        QObject::connect(&alive, &BaseProtocol::use_blank_correction_changed, q, refresh_table);
        // These signals exist only on the derived protocol types, hence the casts; the three above
        // come from the base class.
        if (const auto* plate = dynamic_cast<const PlateProtocol*>(&alive)) {
            QObject::connect(plate, &PlateProtocol::known_components_changed, q, refresh_table);
            QObject::connect(plate, &PlateProtocol::control_components_changed, q, refresh_table);
        }
        // A single-sample protocol reports its blank switch through use_blank_correction_changed.
        if (const auto* single = dynamic_cast<const pimrose::PimroseProtocol*>(&alive)) {
            using pimrose::PimroseProtocol;
            QObject::connect(single, &PimroseProtocol::readout_count_changed, q, refresh_table);
            QObject::connect(single, &PimroseProtocol::with_standard_changed, q, refresh_table);
            QObject::connect(single, &PimroseProtocol::standards_reset, q, refresh_table);
            QObject::connect(single, &PimroseProtocol::standard_added, q, refresh_table);
            QObject::connect(single, &PimroseProtocol::standard_removed, q, refresh_table);
            QObject::connect(single, &PimroseProtocol::with_dilution_changed, q, refresh_table);
        }
    }

    FormulaVariableTableModel* q;
    FormulaVariableTableModel::VariableSet variable_set;
    // Weak, so the table does not prolong the protocol's life; each rebuild locks it again.
    std::weak_ptr<const BaseProtocol> protocol;
    std::vector<Column> columns; // column c is readout c
    // Shared, so the formula lives at least as long as the table; may be null.
    std::shared_ptr<Formula> formula;
};

} // namespace detail

// Index 0 is the only element of the dilution vector that FormulaModel sets up when it checks the
// kind of result.
const QString FormulaVariableTableModel::dilution_variable = QStringLiteral("DILUTION[0]");

FormulaVariableTableModel::FormulaVariableTableModel(VariableSet set, std::weak_ptr<const BaseProtocol> protocol,
                                                     std::shared_ptr<Formula> formula)
    : d(std::make_unique<detail::FormulaVariableTableModelPrivate>(this, set, std::move(protocol), std::move(formula)))
{
    // Connections are made only here, so a protocol that has already expired is never observed.
    if (const auto alive = d->protocol.lock())
        d->connect_protocol(*alive);
    if (d->formula)
        connect(d->formula.get(), &Formula::blank_auto_processing_changed, this, [this] { d->refresh(); });
    // Formula names do not depend on the language, so this refresh changes the shown texts and
    // reports no removed names for it.
    utility::on_language_change(this, [this] { d->refresh(); });
    // The first filling. The columns were empty before, so nothing counts as removed.
    d->refresh();
}

FormulaVariableTableModel::~FormulaVariableTableModel() = default;

// Cells have no children: a valid parent has no rows and no columns.
int FormulaVariableTableModel::rowCount(const QModelIndex& parent) const
{
    // The first column speaks for all; an empty table has no first column and is caught before
    // front().
    return parent.isValid() || d->columns.empty() ? 0 : static_cast<int>(d->columns.front().size());
}

int FormulaVariableTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(d->columns.size());
}

QVariant FormulaVariableTableModel::data(const QModelIndex& index, int role) const
{
    // A valid index has no negative row or column, which makes the conversions to std::size_t
    // below harmless.
    if (!index.isValid() || index.column() >= columnCount())
        return {};
    const auto& column = d->columns[static_cast<std::size_t>(index.column())];
    // The row is checked against its own column and not against rowCount.
    if (static_cast<std::size_t>(index.row()) >= column.size())
        return {};
    const VariableEntry& entry = column[static_cast<std::size_t>(index.row())];
    switch (role) {
    case NameRole:
        return entry.name;
    case FormulaNameRole:
        return entry.formula_name;
    case ForegroundRole:
        return entry.foreground;
    case BackgroundRole:
        return entry.background;
    default:
        return {};
    }
}

QHash<int, QByteArray> FormulaVariableTableModel::roleNames() const
{
    return {{NameRole, "name"}, {FormulaNameRole, "formulaName"}, {ForegroundRole, "foreground"},
            {BackgroundRole, "background"}};
}

QVariant FormulaVariableTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // A single column needs no title, because there is no other readout to tell it from.
    if (columnCount() == 1 || orientation != Qt::Horizontal || section < 0 || section >= columnCount()
        || role != NameRole)
        return {};
    // Sections count from 0 and readouts are shown from 1, so section 0 is titled with 1.
    return qtTrId("formula-variable-column-title-readout").arg(section + 1);
}

QStringList FormulaVariableTableModel::vector_variables() const
{
    QStringList names;
    // Column by column, so all variables of readout 0 come before those of readout 1.
    for (const auto& column : d->columns)
        for (const VariableEntry& entry : column)
            names.append(entry.formula_name);
    return names;
}

QString FormulaVariableTableModel::display_name(const QString& formula_name) const
{
    // Entries of the table take precedence over the built-in dilution.
    if (const VariableEntry* entry = d->find(formula_name))
        return entry->display_text;
    if (detail::FormulaVariableTableModelPrivate::is_dilution(formula_name))
        return qtTrId("formula-variable-dilution");
    // An unknown name is shown as written, which keeps a formula readable when one of its
    // variables has left the table.
    return formula_name;
}

QColor FormulaVariableTableModel::background_color(const QString& formula_name, const QColor& fallback) const
{
    if (const VariableEntry* entry = d->find(formula_name))
        return entry->background;
    if (detail::FormulaVariableTableModelPrivate::is_dilution(formula_name))
        return detail::variable_table_colours().dilution_background;
    // The caller chooses the colour for unknown names; FormulaModel passes its white fallback here
    // and its default foreground to foreground_color.
    return fallback;
}

QColor FormulaVariableTableModel::foreground_color(const QString& formula_name, const QColor& fallback) const
{
    if (const VariableEntry* entry = d->find(formula_name))
        return entry->foreground;
    if (detail::FormulaVariableTableModelPrivate::is_dilution(formula_name))
        return detail::variable_table_colours().dilution_foreground;
    return fallback;
}

} // namespace data::protocol::formula

/*
 * Builds formulas and variable tables for QML tests and keeps them in member vectors, so the raw
 * pointers handed out stay valid until the helper is destroyed.
 */
#include "formulatesthelper.h"

#include "data/protocol/formula/formula.h"
#include "data/protocol/formula/formulavariabletablemodel.h"
#include "data/protocol/pimrose/pimroseprotocol.h"

#include <QJSEngine>

namespace orv::test {

FormulaTestHelper::FormulaTestHelper(QObject* parent)
    : QObject(parent)
{
}

FormulaTestHelper::~FormulaTestHelper() = default;

data::protocol::formula::Formula* FormulaTestHelper::formula(const QString& text)
{
    auto made = std::make_shared<data::protocol::formula::Formula>();
    made->set_text(text);
    // Without this the QML engine could take over the parentless object and delete it while the
    // shared pointer still owns it.
    QJSEngine::setObjectOwnership(made.get(), QJSEngine::CppOwnership);
    m_formulas.push_back(made);
    return made.get();
}

data::protocol::formula::FormulaVariableTableModel*
FormulaTestHelper::variables(int readouts, data::protocol::formula::Formula* formula)
{
    using data::protocol::formula::FormulaVariableTableModel;
    auto protocol = std::make_shared<data::protocol::pimrose::PimroseProtocol>();
    protocol->set_analysis(data::protocol::Analysis::Direct);
    protocol->set_readout_count(readouts);
    protocol->set_with_blank(true);
    protocol->set_with_standard(true);
    m_protocols.push_back(protocol);
    // shared_from_this() needs a formula already owned by a shared pointer, as formula() makes
    // them. A null formula gives a table without one.
    auto table = std::make_unique<FormulaVariableTableModel>(FormulaVariableTableModel::VariableSet::EvaluationFormula,
                                                             protocol, formula ? formula->shared_from_this() : nullptr);
    QJSEngine::setObjectOwnership(table.get(), QJSEngine::CppOwnership);
    m_tables.push_back(std::move(table));
    return m_tables.back().get();
}

} // namespace orv::test

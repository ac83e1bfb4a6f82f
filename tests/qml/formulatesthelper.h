#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace data::protocol::formula {
class Formula;
class FormulaVariableTableModel;
} // namespace data::protocol::formula

namespace data::protocol::pimrose {
class PimroseProtocol;
}

namespace orv::test {

// What the view tests need of the formula models, as the context property
// "formulaTest": fresh formulas (owned by shared pointers, as the controller
// requires) and variable tables of a single-sample protocol with one column
// per readout. Everything lives as long as the helper.
class FormulaTestHelper : public QObject
{
    Q_OBJECT

public:
    explicit FormulaTestHelper(QObject* parent = nullptr);
    ~FormulaTestHelper() override;

    Q_INVOKABLE data::protocol::formula::Formula* formula(const QString& text);
    // Blank, standard and sample of each of `readouts` readouts, for `formula`.
    Q_INVOKABLE data::protocol::formula::FormulaVariableTableModel*
    variables(int readouts, data::protocol::formula::Formula* formula);

private:
    std::vector<std::shared_ptr<data::protocol::formula::Formula>> m_formulas;
    std::vector<std::shared_ptr<data::protocol::pimrose::PimroseProtocol>> m_protocols;
    std::vector<std::unique_ptr<data::protocol::formula::FormulaVariableTableModel>> m_tables;
};

} // namespace orv::test

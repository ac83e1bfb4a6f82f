#pragma once

// A test plate protocol of 8 by 12 wells with one known, one unknown and one
// control component, and helpers to place components on its layout table.

#include "app/protocolsignaljournal.h"
#include "data/platelayoutmodel.h"
#include "foundation/data/record/uuidtext.h"
#include "kinds/testplateprotocol.h"
#include "welldatatestsupport.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace orv::test::welldata {

class PlateFixture : public ::testing::Test
{
protected:
    PlateFixture()
    {
        namespace records = orv::foundation::data::module::v1;
        // Known: row 0 holds a concentration, rows 1 to 4 are empty.
        known = make_known_component({{number_cell(1.5)}, {Cell{}}, {Cell{}}, {Cell{}}, {Cell{}}},
                                     Config{records::StandardDataTableConfig{"mg"}});
        known->name = "Standards";
        known->label = "ST";
        // Unknown: rows 0, 2 and 4 hold identifiers, rows 1 and 3 are default.
        unknown = make_unknown_component({{text_cell("S0"), number_cell(1.0)},
                                          {text_cell(""), number_cell(1.0)},
                                          {text_cell("S2"), number_cell(1.0)},
                                          {text_cell(""), number_cell(1.0)},
                                          {text_cell("S4"), number_cell(1.0)}});
        unknown->name = "Samples";
        unknown->label = "U";
        unknown->color_hex = "#00ff00";
        control = make_component({}, {{}, {}}, Config{records::SubtractionWellDataTableConfig{true}});
        control->name = "Blank";
        control->label = "BK";
        protocol->state.known = {known};
        protocol->state.unknown = {unknown};
        protocol->state.control = {control};
    }

    static QString id_of(const std::shared_ptr<Component>& component)
    {
        return QString::fromStdString(orv::foundation::data::record::uuid_text(component->id));
    }

    // Writes a well of the layout table directly, as a stored protocol would hold it.
    void place(int well, const std::shared_ptr<Component>& component, int row)
    {
        auto& layout = protocol->state.layout;
        if (layout.headers.empty())
            layout.headers = {"component_id", "row"};
        if (layout.items.size() < 96)
            layout.items.resize(96);
        layout.items[static_cast<std::size_t>(well)] = {
            Table::Value{orv::foundation::data::v1::UuidValue{component->id}},
            Table::Value{orv::foundation::data::v1::Int32Value{row}}};
    }

    // The layout model the protocol makes, wired to its components.
    data::PlateLayoutModel& layout_model()
    {
        if (!layout) {
            layout = static_cast<data::PlateLayoutModel*>(protocol->q_plate_layout_model());
            layout_tester = std::make_unique<QAbstractItemModelTester>(
                layout, QAbstractItemModelTester::FailureReportingMode::Fatal);
        }
        return *layout;
    }

    // Well -> component row of every assigned well, read from a model with
    // the layout's roles.
    static std::map<int, int> assigned_rows(const QAbstractItemModel& model)
    {
        std::map<int, int> rows;
        for (int well = 0; well < model.rowCount(); ++well) {
            const QModelIndex index = model.index(well, 0);
            if (model.data(index, data::PlateLayoutModel::AssignedRole).toBool())
                rows[well] = model.data(index, data::PlateLayoutModel::RowIndexRole).toInt();
        }
        return rows;
    }

    std::shared_ptr<TestPlateProtocol> protocol = TestPlateProtocol::create();
    std::shared_ptr<Component> known;
    std::shared_ptr<Component> unknown;
    std::shared_ptr<Component> control;
    data::PlateLayoutModel* layout = nullptr;
    std::unique_ptr<QAbstractItemModelTester> layout_tester;
};

} // namespace orv::test::welldata

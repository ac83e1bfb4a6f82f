#pragma once

#include <QAbstractListModel>

#include <memory>

namespace orv::foundation::plot {

class Plot;

namespace detail {
struct PlotCurveModelPrivate;
}

// The curves of a plot in registration order, one row per curve. Reset
// whenever the plot's count changes; each style, name, visibility or
// skip-model change of a curve gives one dataChanged with its role.
class PlotCurveModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role
    {
        NameRole = Qt::UserRole + 1,
        PlotCurveRole,
        ColorRole,
        HiddenRole,
        PenStyleRole,
        SymbolRole,
        SymbolSizeRole,
        SkipModelRole,
    };
    Q_ENUM(Role)

    explicit PlotCurveModel(Plot* plot);
    ~PlotCurveModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

private:
    friend struct detail::PlotCurveModelPrivate;
    std::unique_ptr<detail::PlotCurveModelPrivate> d;
};

} // namespace orv::foundation::plot

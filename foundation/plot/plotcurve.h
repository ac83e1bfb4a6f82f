#pragma once

#include <QColor>
#include <QJSValue>
#include <QPointF>
#include <QQmlComponent>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace orv::foundation::plot {

namespace detail {
struct PlotCurvePrivate;
}

// One data series of a Plot: a list of points or a function y = f(x), its
// drawing style and a name for curve lists. It draws nothing itself: its
// parent plot draws it and follows its signals. A curve constructed with a
// plot as parent item registers itself with that plot.
//
// From QML the samples come from a script array of points, a script function,
// an item model (read through xRole, yRole and tableColumn, again after each
// change of its rows or data, or once when a hidden curve is shown) or a value
// convertible to a list of points. A delegate component, if set, is
// instantiated at every point on a PlotMarker child of the plot, with the
// context properties "index", "coordinates" and, for a model, "model".
class PlotCurve : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE set_name NOTIFY name_changed FINAL)
    Q_PROPERTY(QColor color READ color WRITE set_color NOTIFY color_changed)
    Q_PROPERTY(QJSValue samples READ samples WRITE set_samples NOTIFY samples_changed)
    Q_PROPERTY(Qt::PenStyle penStyle READ pen_style WRITE set_pen_style NOTIFY pen_style_changed)
    Q_PROPERTY(Symbol symbol READ symbol WRITE set_symbol NOTIFY symbol_changed)
    Q_PROPERTY(int symbolSize READ symbol_size WRITE set_symbol_size NOTIFY symbol_size_changed)
    Q_PROPERTY(QString xRole READ x_role WRITE set_x_role NOTIFY x_role_changed)
    Q_PROPERTY(QString yRole READ y_role WRITE set_y_role NOTIFY y_role_changed)
    Q_PROPERTY(int tableColumn READ table_column WRITE set_table_column NOTIFY table_column_changed)
    // An int: QML reads a size_t property as an object, not as a number.
    Q_PROPERTY(int count READ count NOTIFY count_changed)
    Q_PROPERTY(QQmlComponent* delegate READ delegate WRITE set_delegate NOTIFY delegate_changed)
    Q_PROPERTY(bool skipModel READ skip_model WRITE set_skip_model NOTIFY skip_model_changed FINAL)

public:
    enum Symbol
    {
        NoSymbol = 0,
        Circle = 1,
    };
    Q_ENUM(Symbol)

    // What the curve holds.
    static constexpr int no_samples = 0;
    static constexpr int point_samples = 1;
    static constexpr int function_samples = 2;

    explicit PlotCurve(QQuickItem* parent = nullptr);
    ~PlotCurve() override;

    QString name() const;
    QColor color() const;
    // Always undefined: the samples are only written.
    QJSValue samples() const;
    Qt::PenStyle pen_style() const;
    Symbol symbol() const;
    int symbol_size() const;
    QString x_role() const;
    QString y_role() const;
    int table_column() const;
    // The number of points; 0 for a function curve.
    int count() const;
    QQmlComponent* delegate() const;
    bool skip_model() const;

    int sample_data_type() const;
    std::vector<QPointF> sample_vector() const;
    // The zero function unless a function was set.
    std::function<double(double)> sample_function() const;

signals:
    void name_changed(const QString& name);
    void color_changed(const QColor& color);
    void samples_changed();
    void pen_style_changed(Qt::PenStyle pen_style);
    void symbol_changed(orv::foundation::plot::PlotCurve::Symbol symbol);
    void symbol_size_changed(int symbol_size);
    void x_role_changed(const QString& x_role);
    void y_role_changed(const QString& y_role);
    void table_column_changed(int table_column);
    void count_changed(int count);
    void delegate_changed(QQmlComponent* delegate);
    void skip_model_changed(bool skip);

public slots:
    void set_name(const QString& name);
    void set_color(const QColor& color);
    // A script array, a script function, an item model or a value convertible
    // to a list of points; anything else is refused with a warning and leaves
    // the curve without samples. Emits count_changed in every case.
    void set_samples(const QJSValue& samples);
    // The points in order; an empty span clears the samples. Emits
    // samples_changed, not count_changed.
    void set_samples(std::span<const QPointF> points);
    // A function curve; emits samples_changed, not count_changed.
    void set_samples(std::function<qreal(qreal)> image_fn);
    void set_pen_style(Qt::PenStyle pen_style);
    void set_symbol(orv::foundation::plot::PlotCurve::Symbol symbol);
    void set_symbol_size(int symbol_size);
    void set_x_role(const QString& x_role);
    void set_y_role(const QString& y_role);
    // Used from the next reading of the model on.
    void set_table_column(int table_column);
    void set_delegate(QQmlComponent* delegate);
    void set_skip_model(bool skip);

protected:
    void componentComplete() override;

private:
    friend struct detail::PlotCurvePrivate;
    std::unique_ptr<detail::PlotCurvePrivate> d;
};

} // namespace orv::foundation::plot

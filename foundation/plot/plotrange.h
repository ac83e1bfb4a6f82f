#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace orv::foundation::plot {

namespace detail {
struct PlotRangePrivate;
}

// The visible range of a plot: the values at the left, right, top and bottom
// edges of its plotting area. No ordering is enforced. A setter stores a value
// only when it differs fuzzily from the stored one; each stored change emits
// its own signal followed by changed().
class PlotRange : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double left READ left WRITE set_left NOTIFY left_changed FINAL)
    Q_PROPERTY(double right READ right WRITE set_right NOTIFY right_changed FINAL)
    Q_PROPERTY(double top READ top WRITE set_top NOTIFY top_changed FINAL)
    Q_PROPERTY(double bottom READ bottom WRITE set_bottom NOTIFY bottom_changed FINAL)

public:
    explicit PlotRange(QObject* parent = nullptr);
    ~PlotRange() override;

    double left() const;
    double right() const;
    double top() const;
    double bottom() const;

signals:
    void left_changed(double left);
    void right_changed(double right);
    void top_changed(double top);
    void bottom_changed(double bottom);
    void changed();

public slots:
    void set_left(double left);
    void set_right(double right);
    void set_top(double top);
    void set_bottom(double bottom);
    void set_x_range(double left, double right);
    void set_y_range(double bottom, double top);
    void move_x(double dx);
    void move_y(double dy);

private:
    std::unique_ptr<detail::PlotRangePrivate> d;
};

} // namespace orv::foundation::plot

#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace orv::foundation::math {

// The error every B-spline operation raises, carrying a message that says
// what went wrong ("empty domain", "maximum iterations (50) exceeded", ...).
class BSplineError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A clamped B-spline curve of any degree and dimension, with the operations the
// spline standard curve needs: natural cubic interpolation, evaluation,
// derivation, sub-splines, bisection along one component, and a JSON form.
//
// Control points are stored flat (x0, y0, x1, y1, ... for dimension 2).
class BSpline
{
public:
    // The result of an evaluation: the parameter and the point there.
    struct Evaluation
    {
        double knot = 0.0;
        std::vector<double> point;
    };

    // Checks that the parts form a valid spline; raises BSplineError otherwise.
    BSpline(std::size_t degree, std::size_t dimension, std::vector<double> control_points,
            std::vector<double> knots);

    // The natural cubic spline through the points, as one cubic Bézier segment
    // per pair of neighbouring points over a uniform parameter on [0, 1]
    // (knots i/(n-1), each four times). Raises BSplineError for no points or a
    // point list that is not a multiple of the dimension.
    static BSpline interpolate_cubic_natural(const std::vector<double>& points, std::size_t dimension);

    std::size_t degree() const { return m_degree; }
    std::size_t dimension() const { return m_dimension; }
    std::size_t order() const { return m_degree + 1; }
    std::size_t num_control_points() const { return m_control_points.size() / m_dimension; }
    const std::vector<double>& control_points() const { return m_control_points; }
    const std::vector<double>& knots() const { return m_knots; }
    std::vector<double> control_point_at(std::size_t index) const;

    // The parameter domain [first, last].
    std::pair<double, double> domain() const;

    // The point at parameter u (clamped into the domain within a small tolerance;
    // raises BSplineError outside it).
    Evaluation eval(double u) const;

    // The n-th derivative. Where a knot's multiplicity breaks continuity, the
    // neighbouring control points must lie within `epsilon` of each other and
    // are merged; otherwise BSplineError ("underivable").
    BSpline derive(std::size_t n, double epsilon) const;

    // Parameters (and knots) closer than this count as equal.
    static constexpr double parameter_tolerance = 1e-4;

    // The part of the spline between parameters u0 and u1 (swapped when u0 > u1).
    // Raises BSplineError "empty domain" when they are equal (within the
    // parameter tolerance).
    BSpline sub_spline(double u0, double u1) const;

    // Halves the domain at most `max_iter` times looking for a point whose
    // component `index` equals `value` within `epsilon`, assuming the component
    // rises (ascending) or falls with the parameter. Stops at the first point
    // within the tolerance. When the halvings run out, raises BSplineError if
    // `persnickety` is set and otherwise returns the last point evaluated.
    Evaluation bisect(double value, double epsilon, bool persnickety, std::size_t index,
                      bool ascending, std::size_t max_iter) const;

    // Pretty-printed JSON: "degree", "dimension", "control_points", "knots",
    // four-space indentation, one array element per line, numbers as "%1.17g".
    std::string to_json() const;
    // Reads any JSON of that shape; raises BSplineError on malformed input.
    static BSpline parse_json(const std::string& text);

private:
    std::size_t m_degree;
    std::size_t m_dimension;
    std::vector<double> m_control_points;
    std::vector<double> m_knots;
};

} // namespace orv::foundation::math

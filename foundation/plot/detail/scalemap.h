#pragma once

namespace orv::foundation::plot::detail {

// How values are transformed before they are mapped linearly onto pixels.
enum class ScaleTransformation
{
    Linear, // identity
    Log10,  // base-10 logarithm
};

// Maps plot values onto paint positions (pixels) and back:
//   X(v) = p1 + (T(v) - T(s1)) * (p2 - p1) / (T(s2) - T(s1))
// with T the identity or log10. A logarithmic map holds its scale bounds to
// [log_min, log_max]; equal transformed bounds give the factor 1, so the map
// never divides by zero. The default map sends the scale 0..1 onto 0..1.
class ScaleMap
{
public:
    // The smallest and largest bound a logarithmic scale keeps.
    static constexpr double log_min = 1.0e-150;
    static constexpr double log_max = 1.0e150;

    ScaleMap() = default;

    void set_transformation(ScaleTransformation transformation);
    ScaleTransformation transformation() const { return m_transformation; }
    bool is_logarithmic() const { return m_transformation == ScaleTransformation::Log10; }

    void set_scale_interval(double s1, double s2);
    void set_paint_interval(double p1, double p2);

    double s1() const { return m_s1; }
    double s2() const { return m_s2; }
    double p1() const { return m_p1; }
    double p2() const { return m_p2; }

    // The paint position of a value and the value at a paint position.
    double transform(double value) const { return m_p1 + (transform_value(value) - m_ts1) * m_factor; }
    double inv_transform(double position) const;

    // Same transformation, scale interval and paint interval.
    friend bool operator==(const ScaleMap& a, const ScaleMap& b)
    {
        return a.m_transformation == b.m_transformation && a.m_s1 == b.m_s1 && a.m_s2 == b.m_s2
               && a.m_p1 == b.m_p1 && a.m_p2 == b.m_p2;
    }

private:
    double transform_value(double value) const;
    double bounded(double value) const;
    void update_factor();

    ScaleTransformation m_transformation = ScaleTransformation::Linear;
    double m_s1 = 0.0;
    double m_s2 = 1.0;
    double m_p1 = 0.0;
    double m_p2 = 1.0;
    double m_ts1 = 0.0;
    double m_factor = 1.0;
};

} // namespace orv::foundation::plot::detail

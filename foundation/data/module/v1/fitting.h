#pragma once

// Fitting method, weights and parameters as the stored records of the first
// version hold them, with their conversions to the curve-fitting types.

#include "foundation/data/module/v2/table.h"
#include "foundation/data/record/uuidtext.h"
#include "foundation/math/fittingalgorithm.h"
#include "foundation/math/fittingparameter.h"
#include "foundation/math/fittingweightmode.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace orv::foundation::data::module::v1 {

enum class FittingAlgorithm : std::int32_t {
    None = 0,
    Linear = 1,
    Quadratic = 2,
    Cubic = 3,
    FourPL = 4,
    FivePL = 5,
    P2P = 6,
    Spline = 7,
};
BOOST_DESCRIBE_ENUM(FittingAlgorithm, None, Linear, Quadratic, Cubic, FourPL, FivePL, P2P, Spline)

enum class FittingWeightMode : std::int32_t { Unit = 0, InverseY = 1, InverseYSquared = 2 };
BOOST_DESCRIBE_ENUM(FittingWeightMode, Unit, InverseY, InverseYSquared)

struct FittingParameter
{
    enum class Type : std::int32_t { Base = 0, Derived = 1, Internal = 2, Limit = 3 };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Base, Derived, Internal, Limit)

    enum class Axis : std::int32_t { NoAxis = 0, XAxis = 1, YAxis = 2, XAxisSquare = 3, YAxisSquare = 4 };
    BOOST_DESCRIBE_NESTED_ENUM(Axis, NoAxis, XAxis, YAxis, XAxisSquare, YAxisSquare)

    // Untagged: the JSON value decides, in this order.
    using Value = std::variant<double, bool, std::string, std::vector<double>>;

    std::string name;
    Type type = Type::Base;
    Axis axis = Axis::NoAxis;
    std::optional<Value> value;

    // Kind and axis without a name become Base and NoAxis; bounds are dropped.
    static FittingParameter from_math(const math::FittingParameter& parameter);
    math::FittingParameter to_math() const;

    bool operator==(const FittingParameter&) const = default;
};
BOOST_DESCRIBE_STRUCT(FittingParameter, (), (name, type, axis, value))

std::vector<FittingParameter> from_math_parameters(std::vector<math::FittingParameter> parameters);
std::vector<math::FittingParameter> to_math_parameters(std::vector<FittingParameter> parameters);

// Values without a name become the first enumerator.
FittingAlgorithm from_math_algorithm(math::FittingAlgorithm algorithm);
math::FittingAlgorithm to_math_algorithm(FittingAlgorithm algorithm);
FittingWeightMode from_math_weight_mode(math::FittingWeightMode mode);
math::FittingWeightMode to_math_weight_mode(FittingWeightMode mode);

struct FittingParameters
{
    boost::uuids::uuid id = record::random_uuid();
    std::string urn;
    std::vector<FittingParameter> parameters;
    bool operator==(const FittingParameters&) const = default;
};
BOOST_DESCRIBE_STRUCT(FittingParameters, (), (id, urn, parameters))

struct CuvetteRegressionWorkflow
{
    boost::uuids::uuid id = record::random_uuid();
    std::string urn;
    bool with_blank = false;
    bool with_dilution = false;
    FittingAlgorithm fitting_method = FittingAlgorithm::None;
    bool with_standards = false;
    v2::Table standards;
    std::vector<FittingParameter> fitting_parameters;
    std::string concentration_unit;
    bool operator==(const CuvetteRegressionWorkflow&) const = default;
};
BOOST_DESCRIBE_STRUCT(CuvetteRegressionWorkflow, (), (id, urn, with_blank, with_dilution, fitting_method,
                                                      with_standards, standards, fitting_parameters,
                                                      concentration_unit))

} // namespace orv::foundation::data::module::v1

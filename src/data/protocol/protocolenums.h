#pragma once

// The enumerations of protocols, offered to the views under the element name
// "Protocol" (Protocol.Kinetic, Protocol.NoFitting, Protocol.PlateLayout, ...).
// The namespace has one meta-object: every enumeration registered with it
// lives in this header.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace data::protocol {
Q_NAMESPACE
QML_NAMED_ELEMENT(Protocol)

// Whether a protocol measures once or repeatedly over time.
enum class MeasurementMethod { Endpoint = 0, Kinetic = 1 };
Q_ENUM_NS(MeasurementMethod)

enum class Evaluation { NoEvaluation = 0, Quantitative = 1, Qualitative = 2 };
Q_ENUM_NS(Evaluation)

enum class Analysis { NoAnalysis = 0, Direct = 1, Regression = 2 };
Q_ENUM_NS(Analysis)

// The same numbers as the kinetic module's units.
enum class TimeUnit { Seconds = 0, Minutes = 1, Hours = 2 };
Q_ENUM_NS(TimeUnit)

// The fitting method as the views name it; NoFitting is -1, not 0.
enum class FittingMode {
    NoFitting = -1,
    PointToPoint = 0,
    LinearRegression = 1,
    FourPLRegression = 2,
    FivePLRegression = 3,
    QuadraticRegression = 4,
    CubicRegression = 5,
    NaturalSplineInterpolation = 6,
};
Q_ENUM_NS(FittingMode)

enum class WeightMode { Unit = 0, InverseY = 1, InverseYSquared = 2 };
Q_ENUM_NS(WeightMode)

// The protocol settings an author can mark hidden or read-only. The
// enumerator names are the keys of the stored marks: never rename them.
enum class RestrictionKey {
    ProtocolName = 0,
    ProtocolDescription = 1,
    ManualLink = 2,
    Supplier = 3,
    Logo = 4,
    Wavelength = 5,
    MeasurementMethod = 6,
    AutomaticMeasurement = 7,
    EvaluationMethod = 8,
    AssayValidation = 9,
    CustomWorkflow = 10,
    FilterSet = 11,
    FluorescenceIntegrationTime = 12,
    ReadoutOrientation = 13,
    PlateLayout = 14,
    AssayKnownComponents = 15,
    AssayUnknownComponents = 16,
    AssayControlComponents = 17,
};
Q_ENUM_NS(RestrictionKey)

} // namespace data::protocol

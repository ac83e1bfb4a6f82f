/*
 * Reduces a label to its kind, by the type field for controls and by the held variant alternative
 * for the rest.
 */
#include "data/labels.h"

namespace data {

LabelType label_type(const Label& label)
{
    if (const auto* control = std::get_if<ControlLabel>(&label)) {
        switch (control->type) {
        case ControlLabelType::Blank: return LabelType::Blank;
        case ControlLabelType::B0: return LabelType::B0;
        case ControlLabelType::Unassigned: return LabelType::Unassigned;
        }
        // Reached when the type holds a number without an enumerator, such as 7.
        return LabelType::Blank;
    }
    return std::holds_alternative<KnownLabel>(label) ? LabelType::Standard : LabelType::Sample;
}

} // namespace data

/*
 * Maps device types between two enums by enumerator name, so their numbers need not agree.
 */
#include "foundation/data/common/commonbaseimpl.h"

#include <QMetaEnum>

namespace orv::foundation::data::common::v1 {

CommonBase::Type to_document_type(Type type)
{
    const auto names = QMetaEnum::fromType<CommonBase::Type>();
    // This numeric cast remains the result when no enumerator matches the value, or the document's
    // enum lacks its name.
    CommonBase::Type result = static_cast<CommonBase::Type>(static_cast<int>(type));
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Type>>([&](auto D) {
        if (D.value != type)
            return;
        bool ok = false;
        const int value = names.keyToValue(D.name, &ok);
        if (ok)
            result = static_cast<CommonBase::Type>(value);
    });
    return result;
}

} // namespace orv::foundation::data::common::v1

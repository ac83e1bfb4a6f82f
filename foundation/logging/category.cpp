/*
 * Each accessor builds its category on the first call, so it can be used during static
 * initialisation.
 */
#include "foundation/logging/category.h"

using orv::foundation::logging::Category;

const Category& log_c_default()
{
    static const Category category{""};
    return category;
}

const Category& log_c_foundation()
{
    static const Category category{"orv.foundation"};
    return category;
}

const Category& log_c_qt()
{
    static const Category category{"Qt"};
    return category;
}

#include "data/metarow.h"

namespace data {

const std::vector<std::string>& meta_section_order()
{
    static const std::vector<std::string> order{META_SECTION_PARAMETERS, META_SECTION_ANALYSIS, META_SECTION_INFO};
    return order;
}

} // namespace data

#include "data/assay/pimrose/pimroseassaymodel.h"

#include "data/assay/assaylistmodelprivate.h"

namespace data::assay::pimrose {

ORV_DEFINE_DOCUMENT_LIST_MEMBERS(PimroseAssayModel)

} // namespace data::assay::pimrose

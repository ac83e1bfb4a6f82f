#include "data/assay/fendrix/fendrixassaymodel.h"

#include "data/assay/assaylistmodelprivate.h"

namespace data::assay::fendrix {

ORV_DEFINE_DOCUMENT_LIST_MEMBERS(FendrixAssayModel)

} // namespace data::assay::fendrix

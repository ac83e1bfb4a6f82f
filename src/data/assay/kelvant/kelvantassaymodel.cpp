#include "data/assay/kelvant/kelvantassaymodel.h"

#include "data/assay/assaylistmodelprivate.h"

namespace data::assay::kelvant {

ORV_DEFINE_DOCUMENT_LIST_MEMBERS(KelvantAssayModel)

} // namespace data::assay::kelvant

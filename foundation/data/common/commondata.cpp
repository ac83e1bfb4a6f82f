// The compiled copy, move, destruction and comparison of the module lists'
// elements (declared in commondata.h).

#include "foundation/data/common/commondata.h"

ORV_INSTANTIATE_TAGGED_UNION(orv::foundation::data::common::v1::Module)
ORV_INSTANTIATE_TAGGED_UNION(orv::foundation::data::common::v2::Module)
ORV_INSTANTIATE_TAGGED_UNION(orv::foundation::data::common::v3::Module)
ORV_INSTANTIATE_TAGGED_UNION(orv::foundation::data::common::v4::Module)
ORV_INSTANTIATE_TAGGED_UNION(orv::foundation::data::common::v5::Module)
ORV_INSTANTIATE_TAGGED_UNION(orv::foundation::data::common::v6::Module)
ORV_INSTANTIATE_TAGGED_UNION(orv::foundation::data::common::v7::Module)
ORV_INSTANTIATE_TAGGED_UNION(orv::foundation::data::common::v8::Module)

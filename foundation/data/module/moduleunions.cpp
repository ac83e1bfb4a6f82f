// The compiled copy, move, destruction and comparison of the tagged unions
// inside module records (declared beside each union).

#include "foundation/data/module/v1/welldatatablecomponent.h"
#include "foundation/data/module/v1/workflowsteps.h"
#include "foundation/data/module/v2/fitting.h"
#include "foundation/data/module/v3/table.h"
#include "foundation/data/module/v4/table.h"

ORV_INSTANTIATE_TAGGED_UNION(orv::foundation::data::module::v1::WellDataTableConfig)
ORV_INSTANTIATE_TAGGED_UNION(orv::foundation::data::module::v1::WorkflowSteps::Step)
ORV_INSTANTIATE_TAGGED_UNION(orv::foundation::data::module::v2::FittingParameter::Value)
ORV_INSTANTIATE_TAGGED_UNION(orv::foundation::data::module::v3::Table::Value)
ORV_INSTANTIATE_TAGGED_UNION(orv::foundation::data::module::v4::Table::Value)

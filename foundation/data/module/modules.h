#pragma once

// Every module record type, for the module lists of the common records.

#include "foundation/data/module/v1/assayvalidation.h"
#include "foundation/data/module/v1/basicmodules.h"
#include "foundation/data/module/v1/cuvettemultireadoutworkflow.h"
#include "foundation/data/module/v1/fitting.h"
#include "foundation/data/module/v1/kelvantreadoutconfig.h"
#include "foundation/data/module/v1/kineticconfig.h"
#include "foundation/data/module/v1/restrictionpolicy.h"
#include "foundation/data/module/v1/table.h"
#include "foundation/data/module/v1/workflowsteps.h"
#include "foundation/data/module/v2/cuvettemultireadoutworkflow.h"
#include "foundation/data/module/v2/cuvetteregressionworkflow.h"
#include "foundation/data/module/v2/fitting.h"
#include "foundation/data/module/v2/table.h"
#include "foundation/data/module/v3/cuvettemultireadoutworkflow.h"
#include "foundation/data/module/v3/cuvetteregressionworkflow.h"
#include "foundation/data/module/v3/table.h"
#include "foundation/data/module/v4/table.h"

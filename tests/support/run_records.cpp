/*
 * Moves the settings into the record first, so both later steps work on that one copy.
 */
#include "support/run_records.h"

#include <utility>

namespace vexil {

RunRecords recordsFor(SceneSettings settings)
{
    RunRecords run;
    run.settings = std::move(settings);
    run.files = buildOutputFileSet(run.settings);
    run.layout = computeLayout(run.settings);
    return run;
}

}  // namespace vexil

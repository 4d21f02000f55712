#include "driver/dialogue.h"

#include "console/fatal_error.h"

SceneSettings askSettings(Console&) { raiseFatal("The dialogue is not built yet"); }

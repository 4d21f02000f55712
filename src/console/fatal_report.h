#pragma once
// The report that ends the run on a failure.

#include "console/console.h"
#include "console/fatal_error.h"
#include "output/channel_table.h"

// Writes the report of `failure`, closes every open channel, waits for a key
// when a user is at the keyboard. The caller then exits with status 0.
void reportFatalError(Console& console, ChannelTable& channels, const FatalError& failure);

#include "console/fatal_report.h"

void reportFatalError(Console& console, ChannelTable& channels, const FatalError& failure)
{
    endLine(console.channel);
    writeString(console.channel, failure.message);
    endLine(console.channel);
    closeAllChannels(channels);
}

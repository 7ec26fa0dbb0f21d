/*
 * Decides whether a counter may take a value: 0 and above pass, and NaN does not.
 */
#include "persistence/wallet/IDoubleCounter.h"

#include "engine/platform/Log.h"

namespace sawline {

bool IDoubleCounter::IsAcceptable(double value)
{
    if (value < 0)
        Log::Warning("Generic counter can not have negative value.");
    return value >= 0;
}

} // namespace sawline

/*
 * Picks fuse ratings from the shared rating series, either from the line capacity or from the load
 * current, and supplies the overcurrent factor and the IB / k quotient used for the third choice.
 * Ratings are returned as indexes into the series.
 */
#include "protection/fuse_rating.h"

#include "common/checked.h"
#include "common/value_lists.h"

#include <algorithm>

namespace korvalis::fuse {

// This function is used where a list with no selection must leave the last factor in place.
double OvercurrentFactor(int listIndex, double previous) {
    if (listIndex == 0)
        return 1.1;
    if (listIndex == 1)
        return 1.4;
    return previous;
}

int RatingByCapacity(double iz) {
    Finite(iz);
    // A negative index from LastNotGreaterIndex is raised to 0, so a capacity below the smallest
    // rating still selects the first one.
    return std::max(0, LastNotGreaterIndex(FuseRatingSeries(), iz));
}

int RatingByLoad(double ib) {
    Finite(ib);
    const auto& series = FuseRatingSeries();
    // The series is scanned in order, so the first rating reached that is at least IB is the
    // smallest one that fits.
    for (size_t i = 0; i < series.size(); ++i)
        if (series[i] >= ib)
            return int(i);
    return -1;
}

double LoadOverFactor(double ib, double k) { return Div(ib, k); }

} // namespace korvalis::fuse

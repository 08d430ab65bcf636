/*
 * Picks fuse ratings as indexes into FuseRatingSeries. By capacity it takes the last rating not
 * above IZ, by load the first rating not below IB, and by overcurrent factor the larger of the
 * first rating above IB / k and the rating by load. -1 means no rating fits.
 */
#include "cables/fuse_rating.h"

#include "common/checked.h"
#include "common/number_format.h"
#include "common/value_lists.h"

#include <algorithm>

namespace korvalis::fuse {

std::vector<std::string> OvercurrentFactorList() { return {"1.1 (Otomatik Sigorta)", "1.4 (NH Sigorta)"}; }

double OvercurrentFactor(int listIndex) {
    static constexpr double kFactors[] = {1.1, 1.4};
    // TableIndex checks the list index against the two factors before indexing.
    return kFactors[TableIndex(listIndex, int(std::size(kFactors)))];
}

int OvercurrentFuseIndex(const std::vector<double>& ratings, double quotient) {
    return FirstGreaterIndex(ratings, Finite(RoundToWrittenDigits(quotient)));
}

int RatingByCapacity(double iz) {
    Finite(iz);
    // std::max turns a negative index into 0, the first rating.
    return std::max(0, LastNotGreaterIndex(FuseRatingSeries(), iz));
}

int RatingByLoad(double ib) {
    Finite(ib);
    const auto& series = FuseRatingSeries();
    for (size_t i = 0; i < series.size(); ++i)
        if (series[i] >= ib)
            return int(i);
    return -1;
}

int RatingByOvercurrentFactor(double ib, double k) {
    const int byFactor = OvercurrentFuseIndex(FuseRatingSeries(), Div(ib, k));
    const int byLoad = RatingByLoad(ib);
    // If either rule finds nothing, there is no rating at all.
    if (byFactor < 0 || byLoad < 0)
        return -1;
    return std::max(byFactor, byLoad);
}

} // namespace korvalis::fuse

#pragma once
#include <string>

// Standard fuse ratings for a circuit, as indexes into FuseRatingSeries
// ("1" ... "2500"). -1 means that no rating fits and the list shows none.
namespace korvalis::fuse {

// k of the overcurrent-factor list: index 0 "1.1 (Otomatik Sigorta)", 1 "1.4
// (NH Sigorta)"; any other index keeps `previous`.
double OvercurrentFactor(int listIndex, double previous);

// By the line's capacity IZ: the largest rating not above IZ; a value below
// 2 selects "1", a value at or above 2500 selects "2500".
int RatingByCapacity(double iz);

// By the load current IB: the first rating not below IB; -1 above 2500.
int RatingByLoad(double ib);

// By IB / k: OvercurrentFuseIndex (common/value_lists.h), which the
// cross-section window's fuse panel uses too.

// q = IB / k; throws CalcError for k = 0.
double LoadOverFactor(double ib, double k);

} // namespace korvalis::fuse

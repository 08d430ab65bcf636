#pragma once
#include <string>
#include <vector>

// The fuse ratings proposed for a circuit, as indexes into FuseRatingSeries
// ("1" ... "2500"), and the list of overcurrent factors they are chosen with.
// The cross-section window's fuse panel and the fuse value window propose
// their ratings by these rules alone. -1 means that no rating fits and the
// list shows none. Currents in A; a current that is not finite throws
// CalcError.
namespace korvalis::fuse {

// The overcurrent-factor list, source texts for fillList: "1.1 (Otomatik
// Sigorta)", "1.4 (NH Sigorta)".
std::vector<std::string> OvercurrentFactorList();
// k of a list index: 1.1 for 0, 1.4 for 1; throws CalcError for any other
// (no selection).
double OvercurrentFactor(int listIndex);

// By a capacity IZ (a line's, or a cable's in soil or in air): the largest
// rating not above IZ; a value below 2 selects "1", a value at or above 2500
// selects "2500".
int RatingByCapacity(double iz);

// By the load current IB: the first rating not below IB, -1 above 2500.
int RatingByLoad(double ib);

// The first rating strictly above the quotient IB / k of the overcurrent
// factor k (RatingByOvercurrentFactor then keeps that fuse from falling
// below the load current), a quotient equal to a rating taking the next one,
// or -1 when no rating is above. The quotient is compared as the program
// writes it (RoundToWrittenDigits), whatever the decimal symbol in force:
// 27.5 / 1.1 is 24.999999999999996 in binary but 25 as written, and takes
// 32, not 25.
// Testing k × rating > IB instead would fail the same way (1.1 × 25 > 27.5).
// Throws CalcError for a quotient that is not finite.
int OvercurrentFuseIndex(const std::vector<double>& ratings, double quotient);

// By the overcurrent factor k: the first rating strictly above IB / k, the
// quotient taken as the program writes it (OvercurrentFuseIndex), but never
// below RatingByLoad: a fuse must carry the load current (IB <= In, IEC
// 60364-4-43). 20 A with k 1.4 gives 14.29, first above it 16 A, raised to
// 20 A. For a k above 1, as both of the list, IB / k lies below IB and the
// rating by load is always the larger one. -1 when either rule finds no
// rating. Throws CalcError for k = 0.
int RatingByOvercurrentFactor(double ib, double k);

} // namespace korvalis::fuse

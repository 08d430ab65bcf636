#pragma once

// A computed value against its limit. Exactly at the limit is judged neither
// way, so a window empties its verdict there instead of leaving an earlier
// calculation's verdict standing.
namespace korvalis {

enum class Verdict { Below, Above, AtLimit };

inline Verdict Judge(double value, double limit) {
    if (value < limit)
        return Verdict::Below;
    if (value > limit)
        return Verdict::Above;
    return Verdict::AtLimit;
}

} // namespace korvalis

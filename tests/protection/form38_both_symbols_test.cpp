// The fuse value window's worked examples under either decimal symbol: the
// same keys give the same ratings, the currents written with the symbol in
// force.
#include "support/worked_example.h"

namespace {

using namespace worked;

const std::vector<Example> kExamples = {
    // A fractional load current: IB 16.5 A, IZ 25 A, "1.4 (NH Sigorta)".
    // By IZ the largest rating not above 25: 25 A; by IB the first rating not
    // below 16.5: 20 A (never 16 A, as reading "16,5" up to its comma gave);
    // by IB / k = 11.79 the first rating above, 16 A, which cannot carry the
    // load: 20 A.
    {"Form38_fractional_load_current",
     {trigger("Form1", "mn_sigorta"), type("Form38", "Text1", "16,5"), type("Form38", "Text2", "25"),
      press("Form38", "Command1"), expect("Form38", "Combo1", "1,4 (NH Sigorta)"), expect("Form38", "Combo2", "25"),
      expect("Form38", "Combo3", "20"), expect("Form38", "Combo4", "20")}},
    // A fractional capacity with "1.1 (Otomatik Sigorta)": IB 10 A, IZ 15.5 A:
    // by IZ 10 A (16 is above 15.5), by IB 10 A, by 10 / 1.1 = 9.09 10 A.
    {"Form38_fractional_capacity",
     {trigger("Form1", "mn_sigorta"), type("Form38", "Text1", "10"), type("Form38", "Text2", "15.5"),
      pick("Form38", "Combo1", 0), press("Form38", "Command1"), expect("Form38", "Text2", "15,5"),
      expect("Form38", "Combo2", "10"), expect("Form38", "Combo3", "10"), expect("Form38", "Combo4", "10")}},
};

class FuseValueWindow : public ::testing::TestWithParam<Example> {};

TEST_P(FuseValueWindow, SameNumbersUnderEitherDecimalSymbol) { checkBothSymbols(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Examples, FuseValueWindow, ::testing::ValuesIn(kExamples), ExampleName());

} // namespace

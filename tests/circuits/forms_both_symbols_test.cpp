// The circuit windows' worked examples under either decimal symbol: the same
// keys give the same numbers, written with the symbol in force.
#include "support/worked_example.h"

namespace {

using namespace worked;

const std::vector<Example> kExamples = {
    // 100 m of copper, 1.25 mm²: 0.0178 × 100 / 1.25 = 1.424 Ω. Typed with a
    // comma, "1,250" is 1.25 mm² under either symbol, never 1250.
    {"Form11_typed_comma",
     {press("Form1", "Command4"), type("Form11", "Text1", "100"), type("Form11", "Text2", "1,250"),
      press("Form11", "Command1"), expect("Form11", "Text4", "1,424"), saveAs("form11.txt"),
      press("Form11", "Command2")}},
    // Typed with a point: 2.5 mm² shows "2,5" while "," is in force; 0.0178 ×
    // 100 / 2.5 = 0.712 Ω.
    {"Form11_typed_point",
     {press("Form1", "Command4"), type("Form11", "Text1", "100"), type("Form11", "Text2", "2.5"),
      expect("Form11", "Text2", "2,5"), press("Form11", "Command1"), expect("Form11", "Text4", "0,712")}},
};

class CircuitWindows : public ::testing::TestWithParam<Example> {};

TEST_P(CircuitWindows, SameNumbersUnderEitherDecimalSymbol) { checkBothSymbols(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Examples, CircuitWindows, ::testing::ValuesIn(kExamples), ExampleName());

} // namespace

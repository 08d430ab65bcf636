#pragma once
#include "common/number_format.h"

#include <gtest/gtest.h>

// Puts the user's number symbols back after a test that changes them.
class NumberSymbolsTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = korvalis::numberSymbols(); }
    void TearDown() override { korvalis::setNumberSymbols(saved_); }
    static void useTurkishSymbols() { korvalis::setNumberSymbols({",", "."}); }

private:
    korvalis::NumberSymbols saved_;
};

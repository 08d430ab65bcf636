/*
 * Checks the concrete, steel and transformer pole catalogues against tables retyped here as text,
 * one cell at a time. Concrete rows are space-separated and read by Parse. Steel and transformer
 * rows are bar-separated and cut by Split. Every value is compared by exact equality with what
 * ConcretePoleAt, SteelPoleCatalogue and TransformerPoleCatalogue return. A concrete row finds its
 * force through the window's ConcreteForceTexts, so the force must be written exactly as that list
 * writes it. Further tests pin rules over the whole concrete grid, chosen cells that break their
 * table's pattern, foundation depths, the range errors and the window's lists.
 */
#include "poles/pole_catalogues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "common/calc_error.h"

namespace {

using namespace korvalis::poles;

// A second copy of the concrete catalogue's tables, row by row as the maker
// prints them: the force, then the values for 9.3 to 25 m; "-" where no pole
// exists.
const char* const kWeightRows[] = {
    "150 560 630 730 - - - - - - - - - - - - - -",
    "200 570 640 740 860 - - - - - - - - - - - - -",
    "250 580 650 750 870 - - - - - - - - - - - - -",
    "300 790 900 1040 1190 1360 1600 1780 - - - - - - - - - -",
    "350 800 910 1050 1210 1380 1620 1790 - - - - - - - - - -",
    "400 810 920 1060 1230 1760 1990 2250 2450 - - - - - - - - -",
    "500 1070 1190 1370 1560 1780 2010 2260 2480 2730 3020 3280 3580 - - - - -",
    "600 1090 1210 1390 1580 1800 2030 2270 2510 2780 3060 3330 3630 4050 4240 - - -",
    "700 1110 1230 1410 1600 1820 2050 2280 2540 2820 3100 3380 3680 4100 4290 4600 - -",
    "800 1390 1500 1760 2000 2280 2520 2810 3110 3450 3780 4100 4470 4800 5240 5620 6010 6450",
    "900 1410 1520 1780 2020 2295 2540 2840 3140 3480 3820 4150 4520 4850 5290 5280 6070 6510",
    "1000 1430 1540 1800 2040 2310 2560 2870 3180 3510 3860 4200 4570 4900 5340 5740 6130 6570",
    "1100 1450 1560 1820 2060 2325 2580 2900 3210 3540 3900 4250 5400 5780 6160 6530 6950 7440",
    "1200 1470 1580 1840 2080 2340 2600 2930 3240 3570 3940 4300 5440 5830 6210 6590 7010 7500",
    "1300 1770 1950 2230 2530 2860 3170 3580 3890 4280 4580 5050 5480 5880 6260 6650 7070 7560",
    "1400 1780 1970 2245 2550 2880 3200 3600 3920 4310 4630 5090 5520 5930 6310 6710 7130 7630",
    "1500 1790 1990 2260 2570 2900 3230 3620 3950 4340 4680 5140 5570 5980 6360 6770 7190 7700",
    "1600 1800 2010 2275 2590 2920 3260 3650 3980 4370 4730 5190 5620 6030 6410 6830 7250 7770",
    "1700 1810 2030 2290 2610 2940 3290 3680 4010 4400 4780 5230 5670 6080 6460 7680 8120 8610",
    "1800 1820 2050 2305 2630 2960 3320 3700 4040 4440 4830 5280 5720 6130 6510 7740 8180 8680",
    "1900 1840 2070 2320 2650 2980 3350 3730 4070 4470 4880 5330 5770 6180 6560 7800 8240 8750",
    "2000 1860 2090 2335 2670 3000 3380 3760 4100 4510 4930 5380 5820 6230 6610 7860 8300 8820",
    "2100 1880 2110 2350 2690 3020 3410 3800 4130 4550 4980 5420 6380 6900 7380 7920 8360 8890",
    "2200 1900 2130 2365 2710 3040 3440 3840 4160 4580 5030 5480 6440 6960 7440 7980 8420 8960",
    "2300 1920 2150 2380 2730 3060 3470 3860 4190 4620 5180 5530 6500 7020 7500 8040 8480 9030",
    "2400 1940 2170 2395 2750 3080 3500 3900 4220 4660 5230 5580 6560 7080 7560 8100 8550 9110",
    "2500 1960 2190 2410 2770 3100 3530 3930 4250 4700 5280 5630 6620 7140 7620 8160 8620 9190",
    "2600 2300 2560 2850 3220 3610 4050 4550 4950 5410 5710 6050 6680 7200 7680 8220 8690 9270",
    "2700 2320 2580 2870 3240 3635 4080 4590 4980 5450 5760 6100 6740 7260 7740 8280 8770 9350",
    "2800 2340 2600 2890 3260 3660 4110 4630 5010 5490 5820 6140 6800 7320 7800 8340 8850 9430",
    "2900 2360 2610 2910 3280 3685 4140 4660 5040 5540 5870 6180 6880 7380 7860 8400 8930 9510",
    "3000 2380 2630 2930 3300 3710 4170 4690 5070 5580 5930 6230 6920 7440 7920 8460 9000 9590",
    "3100 2400 2640 2950 3320 3735 4200 4730 5100 5630 5990 6280 - - - - - -",
    "3200 2420 2660 2970 3340 3760 4230 4770 5130 5670 6050 6330 - - - - - -",
    "3300 2440 2680 2990 3360 3785 4260 4810 5160 5710 6100 6380 - - - - - -",
    "3400 2460 2700 3010 3380 3810 4290 4850 5190 5760 6160 6440 - - - - - -",
    "3500 2480 2720 3030 3400 3835 4320 4890 5220 5810 6220 6500 - - - - - -",
};
// Foundation widths in metres, with the same 37 forces and 17 lengths as the weights. A row's "-"
// cells fall at the same lengths as in the weight row.
const char* const kFoundationWidthRows[] = {
    "150 0.6 0.6 0.6 - - - - - - - - - - - - - -",
    "200 0.6 0.6 0.6 0.7 - - - - - - - - - - - - -",
    "250 0.7 0.7 0.6 0.7 - - - - - - - - - - - - -",
    "300 0.7 0.8 0.7 0.7 0.8 0.8 0.8 - - - - - - - - - -",
    "350 0.8 0.8 0.7 0.7 0.8 0.8 0.8 - - - - - - - - - -",
    "400 0.9 0.9 0.8 0.8 0.8 0.8 0.8 0.8 - - - - - - - - -",
    "500 1 1.1 0.9 0.8 0.8 0.8 0.8 0.8 0.8 0.8 0.9 0.9 - - - - -",
    "600 1.1 1.2 1 0.8 0.8 0.8 0.8 0.9 0.9 1 1 1 1.1 1.1 - - -",
    "700 1.2 1.3 1.1 0.8 0.8 0.9 0.9 1 1 1.1 1.1 1.1 1.2 1.2 1.3 - -",
    "800 1.3 1.4 1.2 0.9 0.9 1 1 1.1 1.1 1.2 1.2 1.2 1.3 1.3 1.4 1.4 1.4",
    "900 1.4 1.5 1.3 1 1 1.1 1.1 1.2 1.2 1.3 1.3 1.3 1.4 1.4 1.5 1.5 1.5",
    "1000 1.5 1.6 1.4 1 1.1 1.1 1.2 1.2 1.3 1.3 1.4 1.4 1.5 1.5 1.5 1.6 1.6",
    "1100 1.6 1.7 1.4 1.1 1.1 1.2 1.3 1.3 1.4 1.4 1.5 1.5 1.5 1.6 1.6 1.7 1.7",
    "1200 1.7 1.7 1.5 1.1 1.2 1.3 1.3 1.4 1.4 1.5 1.5 1.6 1.6 1.7 1.7 1.7 1.7",
    "1300 1.7 1.8 1.6 1.2 1.3 1.3 1.4 1.4 1.5 1.6 1.6 1.6 1.7 1.7 1.8 1.8 1.8",
    "1400 1.8 1.9 1.6 1.3 1.3 1.4 1.5 1.5 1.6 1.6 1.7 1.7 1.8 1.8 1.9 1.9 1.9",
    "1500 1.9 1.9 1.7 1.3 1.4 1.5 1.5 1.6 1.6 1.7 1.7 1.8 1.8 1.9 1.9 2 2",
    "1600 1.9 2 1.8 1.4 1.4 1.5 1.6 1.6 1.7 1.7 1.8 1.8 1.9 1.9 2 2 2.1",
    "1700 2 2 1.8 1.4 1.5 1.6 1.6 1.7 1.7 1.8 1.9 1.9 1.9 2 2 2.1 2.1",
    "1800 2 2.1 1.9 1.5 1.5 1.6 1.7 1.7 1.8 1.9 1.9 2 2 2.1 2.1 2.1 2.2",
    "1900 2.1 2.2 1.9 1.5 1.6 1.7 1.7 1.8 1.8 1.9 2 2 2.1 2.1 2.2 2.2 2.3",
    "2000 2.1 2.2 2 1.6 1.6 1.7 1.8 1.8 1.9 1.9 2 2.1 2.1 2.2 2.2 2.3 2.3",
    "2100 2.2 2.3 2 1.6 1.7 1.7 1.8 1.9 1.9 2 2.1 2.1 2.2 2.2 2.3 2.3 2.4",
    "2200 2.2 2.3 2.1 1.6 1.7 1.8 1.9 1.9 2 2.1 2.1 2.2 2.2 2.3 2.3 2.4 2.4",
    "2300 2.3 2.3 2.1 1.7 1.8 1.8 1.9 2 2 2.1 2.2 2.2 2.3 2.3 2.4 2.4 2.5",
    "2400 2.3 2.4 2.1 1.7 1.8 1.9 1.9 2 2.1 2.1 2.2 2.3 2.3 2.4 2.4 2.5 2.5",
    "2500 2.4 2.4 2.2 1.8 1.8 1.9 2 2.1 2.1 2.2 2.2 2.3 2.4 2.4 2.5 2.5 2.5",
    "2600 2.4 2.5 2.2 1.8 1.9 1.9 2 2.1 2.2 2.2 2.3 2.3 2.4 2.4 2.5 2.5 2.6",
    "2700 2.4 2.5 2.3 1.8 1.9 2 2.1 2.1 2.2 2.3 2.3 2.4 2.4 2.5 2.5 2.6 2.6",
    "2800 2.5 2.6 2.3 1.9 1.9 2 2.1 2.2 2.2 2.3 2.4 2.4 2.5 2.5 2.6 2.6 2.6",
    "2900 2.5 2.6 2.3 1.9 2 2.1 2.1 2.2 2.3 2.3 2.4 2.5 2.5 2.6 2.6 2.7 2.7",
    "3000 2.5 2.6 2.4 1.9 2 2.1 2.2 2.2 2.3 2.4 2.4 2.5 2.5 2.6 2.7 2.7 2.8",
    "3100 2.6 2.7 2.4 2 2.1 2.1 2.2 2.3 2.3 2.4 2.5 - - - - - -",
    "3200 2.6 2.7 2.4 2 2.1 2.2 2.2 2.3 2.4 2.4 2.5 - - - - - -",
    "3300 2.6 2.7 2.5 2 2.1 2.2 2.3 2.3 2.4 2.5 2.5 - - - - - -",
    "3400 2.7 2.8 2.6 2.1 2.1 2.2 2.3 2.4 2.4 2.5 2.6 - - - - - -",
    "3500 2.7 2.8 2.9 2.1 2.2 2.3 2.3 2.4 2.5 2.5 2.6 - - - - - -",
};
// Twin-foundation widths for 4P. They start at 500 kg, so there are only 31 rows. The catalogue's
// cells for 150 to 400 kg are checked separately to be 0.
const char* const kTwin4PRows[] = {
    "500 2.1 2.2 2 1.6 1.6 1.7 1.8 1.8 1.9 1.9 2 2.1 - - - - -",
    "600 2.3 2.4 2.1 1.7 1.8 1.9 1.9 2 2.1 2.1 2.2 2.3 2.3 2.4 - - -",
    "700 2.5 2.6 2.3 1.9 1.9 2 2.1 2.2 2.2 2.3 2.4 2.4 2.5 2.5 2.6 - -",
    "800 2.6 2.7 2.4 2 2.1 2.2 2.2 2.3 2.4 2.4 2.5 2.6 2.6 2.7 2.7 2.8 2.9",
    "900 2.7 2.8 2.6 2.1 2.2 2.3 2.4 2.4 2.5 2.6 2.6 2.7 2.8 2.8 2.9 2.9 3",
    "1000 2.9 3 2.7 2.2 2.3 2.4 2.5 2.6 2.6 2.7 2.8 2.8 2.9 3 3 3.2 3.2",
    "1100 3 3.2 2.8 2.3 2.4 2.5 2.6 2.7 2.8 2.8 2.9 3 3 3.2 3.2 3.2 3.4",
    "1200 3.2 3.2 2.9 2.4 2.5 2.6 2.7 2.8 2.9 2.9 3 3.2 3.2 3.2 3.4 3.4 3.4",
    "1300 3.2 3.4 3 2.5 2.6 2.7 2.8 2.9 3 3 3.2 3.2 3.4 3.4 3.4 3.6 3.6",
    "1400 3.4 3.4 3.2 2.6 2.7 2.8 2.9 3 3.2 3.2 3.2 3.4 3.4 3.4 3.6 3.6 3.6",
    "1500 3.4 3.6 3.2 2.7 2.8 2.9 3 3.2 3.2 3.2 3.4 3.4 3.6 3.6 3.6 3.8 3.8",
    "1600 3.4 3.6 3.4 2.8 2.9 3 3.2 3.2 3.2 3.4 3.4 3.6 3.6 3.6 3.8 3.8 3.8",
    "1700 3.6 3.6 3.4 2.8 2.9 2.9 3.2 3.2 3.2 3.4 3.4 3.6 3.6 3.8 3.8 4 4",
    "1800 3.6 3.8 3.4 2.9 3 3.2 3.2 3.4 3.4 3.6 3.6 3.8 3.8 3.8 4 4 4",
    "1900 3.8 3.8 3.6 3 3.2 3.2 3.4 3.4 3.6 3.6 3.8 3.8 3.8 4 4 4 4.2",
    "2000 3.8 4 3.6 3 3.2 3.4 3.4 3.6 3.6 3.8 3.8 3.8 4 4 4 4.2 4.2",
    "2100 3.8 4 3.6 3.2 3.2 3.4 3.4 3.6 3.6 3.8 3.8 4 4 4.2 4.2 4.2 4.4",
    "2200 4 4 3.8 3.2 3.4 3.4 3.6 3.6 3.8 3.8 4 4 4.2 4.2 4.2 4.4 4.4",
    "2300 4 4.2 3.8 3.2 3.4 3.6 3.6 3.8 3.8 4 4 4 4.2 4.2 4.4 4.4 4.4",
    "2400 4 4.2 3.8 3.4 3.4 3.6 3.6 3.8 3.8 4 4 4.2 4.2 4.4 4.4 4.4 4.6",
    "2500 4.2 4.2 4 3.4 3.6 3.6 3.8 3.8 4 4 4.2 4.2 4.4 4.4 4.4 4.6 4.6",
    "2600 4.2 4.4 4 3.4 3.6 3.8 3.8 4 4 4.2 4.2 4.2 4.4 4.4 4.6 4.6 4.6",
    "2700 4.4 4.4 4 3.6 3.6 3.8 3.8 4 4 4.2 4.2 4.4 4.4 4.6 4.6 4.6 4.8",
    "2800 4.4 4.4 4.2 3.6 3.6 3.8 4 4 4.2 4.2 4.4 4.4 4.6 4.6 4.6 4.8 4.8",
    "2900 4.4 4.4 4.2 3.6 3.8 3.8 4 4 4.2 4.2 4.4 4.4 4.6 4.6 4.8 4.8 4.8",
    "3000 4.4 4.6 4.2 3.6 3.8 4 4 4.2 4.2 4.4 4.4 4.6 4.6 4.8 4.8 4.8 5",
    "3100 4.4 4.6 4.2 3.8 3.8 4 4 4.2 4.4 4.4 4.6 - - - - - -",
    "3200 4.6 4.6 4.4 3.8 3.8 4 4.2 4.2 4.4 4.4 4.6 - - - - - -",
    "3300 4.6 4.6 4.4 3.8 4 4 4.2 4.4 4.4 4.6 4.6 - - - - - -",
    "3400 4.6 4.8 4.4 3.8 4 4.2 4.2 4.4 4.4 4.6 4.6 - - - - - -",
    "3500 4.6 4.8 4.4 4 4 4.2 4.2 4.4 4.6 4.6 4.8 - - - - - -",
};
// Twin-foundation widths for 7P. The 2300 kg row holds 5.24 at length index 14, among values that
// otherwise step by 0.2. That cell is also pinned as printed in ShownCasesAndKeptAnomalies.
const char* const kTwin7PRows[] = {
    "500 2.7 2.8 2.4 2.1 2.2 2.3 2.3 2.4 2.5 2.5 2.6 2.7 - - - - -",
    "600 2.9 3 2.7 2.3 2.4 2.5 2.5 2.6 2.7 2.8 2.8 2.9 3 3 - - -",
    "700 3.2 3.2 2.9 2.4 2.5 2.6 2.7 2.8 2.9 3 3 3.2 3.2 3.2 3.4 - -",
    "800 3.4 3.4 3.2 2.6 2.7 2.8 2.9 3 3.2 3.2 3.2 3.4 3.4 3.4 3.6 3.6 3.6",
    "900 3.4 3.6 3.2 2.7 2.8 2.9 3 3.2 3.2 3.4 3.4 3.6 3.6 3.6 3.8 3.8 3.8",
    "1000 3.6 3.8 3.4 2.9 3 3.2 3.2 3.4 3.4 3.6 3.6 3.6 3.8 3.8 3.8 4 4",
    "1100 3.8 3.8 3.6 3 3.2 3.2 3.4 3.4 3.6 3.6 3.8 3.8 3.8 4 4 4.2 4.2",
    "1200 3.8 4 3.6 3.2 3.2 3.4 3.4 3.6 3.6 3.8 3.8 4 4 4.2 4.2 4.2 4.4",
    "1300 4 4 3.8 3.2 3.4 3.6 3.6 3.8 3.8 3.8 4 4 4.2 4.2 4.4 4.4 4.4",
    "1400 4 4.2 3.8 3.4 3.4 3.6 3.8 3.8 4 4 4.2 4.2 4.2 4.4 4.4 4.6 4.6",
    "1500 4.2 4.4 4 3.4 3.6 3.8 3.8 4 4 4.2 4.2 4.4 4.4 4.4 4.6 4.6 4.8",
    "1600 4.4 4.4 4.2 3.6 3.6 3.8 4 4 4.2 4.2 4.4 4.4 4.6 4.6 4.6 4.8 4.8",
    "1700 4.4 4.6 4.2 3.6 3.8 4 4 4.2 4.2 4.4 4.4 4.6 4.6 4.8 4.8 4.8 5",
    "1800 4.4 4.6 4.2 3.8 3.8 4 4.2 4.2 4.4 4.4 4.6 4.6 4.8 4.8 4.8 5 5",
    "1900 4.6 4.8 4.4 3.8 4 4 4.2 4.4 4.4 4.6 4.6 4.8 4.8 5 5 5 5.2",
    "2000 4.6 4.8 4.4 4 4 4.2 4.2 4.4 4.6 4.6 4.8 4.8 5 5 5 5.2 5.2",
    "2100 4.8 4.8 4.6 4 4.2 4.2 4.4 4.4 4.6 4.8 4.8 4.8 5 5 5.2 5.2 5.4",
    "2200 4.8 5 4.6 4 4.2 4.4 4.4 4.6 4.6 4.8 4.8 5 5 5.2 5.2 5.4 5.4",
    "2300 5 5 4.8 4.2 4.2 4.4 4.6 4.6 4.8 4.8 5 5 5.2 5.2 5.24 5.4 5.6",
    "2400 5 5.2 4.8 4.2 4.4 4.4 4.6 4.8 4.8 5 5 5.2 5.2 5.4 5.4 5.6 5.6",
    "2500 5 5.2 4.8 4.2 4.4 4.6 4.6 4.8 5 5 5.2 5.2 5.4 5.4 5.6 5.6 5.8",
    "2600 5.2 5.2 5 4.4 4.4 4.6 4.8 4.8 5 5.2 5.2 5.4 5.4 5.6 5.6 5.6 5.8",
    "2700 5.2 5.4 5 4.4 4.6 4.6 4.8 5 5 5.2 5.2 5.4 5.4 5.6 5.6 5.8 5.8",
    "2800 5.2 5.4 5 4.4 4.6 4.8 4.8 5 5.2 5.2 5.4 5.4 5.6 5.6 5.8 5.8 6",
    "2900 5.4 5.4 5.2 4.6 4.6 4.8 5 5 5.2 5.4 5.4 5.6 5.6 5.8 5.8 6 6",
    "3000 5.4 5.6 5.2 4.6 4.8 4.8 5 5.2 5.2 5.4 5.4 5.6 5.8 5.8 5.8 6 6",
    "3100 5.4 5.6 5.2 4.6 4.8 5 5 5.2 5.4 5.4 5.6 - - - - - -",
    "3200 5.6 5.6 5.4 4.6 4.8 5 5.2 5.2 5.4 5.6 5.6 - - - - - -",
    "3300 5.6 5.8 5.4 4.8 5 5 5.2 5.4 5.4 5.6 5.6 - - - - - -",
    "3400 5.6 5.8 5.4 4.8 5 5.2 5.2 5.4 5.6 5.6 5.8 - - - - - -",
    "3500 5.6 5.8 5.4 4.8 5 5.2 5.4 5.4 5.6 5.6 5.8 - - - - - -",
};

// One text row: the force in kg, then one value per length, in the order of
// ConcreteLengthCaptions.
struct Parsed {
    int force;
    // Zero is also the catalogue's value for a missing pole, so a "-" cell compares directly equal
    // to it.
    std::vector<double> values;  // 0 for "-"
};

// Reads the first token of a row as the force, then every further whitespace-separated token as a
// value. The number of values is whatever the text holds; the caller asserts the count of 17.
std::vector<Parsed> Parse(const char* const* rows, size_t count) {
    std::vector<Parsed> out;
    for (size_t r = 0; r < count; ++r) {
        std::istringstream in(rows[r]);
        Parsed p;
        in >> p.force;
        std::string cell;
        while (in >> cell)
            p.values.push_back(cell == "-" ? 0 : std::stod(cell));
        out.push_back(p);
    }
    return out;
}

// Searches the window's force list by text, so 500 matches only the entry "500". Returns -1 for an
// unlisted force, which the cell test asserts against. For example, ForceIndex(500) is 6, because
// index 5 is "400".
int ForceIndex(int force) {
    const auto& texts = ConcreteForceTexts();
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i] == std::to_string(force))
            return int(i);
    return -1;
}

// Picks one value of a pole by table number, in the same order as the tables array below: 0
// weight, 1 foundation width, 2 and 3 the 4P and 7P twin widths. The argument must be 0 to 3.
double Field(const ConcretePole& p, int which) {
    const double fields[] = {p.weight, p.foundationWidth, p.twinWidth4P, p.twinWidth7P};
    return fields[which];
}

// Each cell of the four text tables must equal its catalogue cell exactly, with no tolerance.
TEST(ConcretePoleCatalogue, EveryCellAgainstTheSecondCopy) {
    const std::vector<Parsed> tables[] = {
        Parse(kWeightRows, std::size(kWeightRows)),
        Parse(kFoundationWidthRows, std::size(kFoundationWidthRows)),
        Parse(kTwin4PRows, std::size(kTwin4PRows)),
        Parse(kTwin7PRows, std::size(kTwin7PRows)),
    };
    // Counts compared cells so that a skipped row shows up in the total checked below.
    int cells = 0;
    for (int t = 0; t < 4; ++t) {
        for (const Parsed& row : tables[t]) {
            const int f = ForceIndex(row.force);
            ASSERT_GE(f, 0) << row.force;
            // One value per length is required. A missing or extra cell fails here instead of
            // shifting every later comparison along the row.
            ASSERT_EQ(row.values.size(), size_t(kConcreteLengthCount));
            for (int l = 0; l < kConcreteLengthCount; ++l) {
                // ConcretePoleAt takes the length index first, then the force index.
                EXPECT_EQ(Field(ConcretePoleAt(l, f), t), row.values[size_t(l)])
                    << "table " << t << ", " << row.force << " kg, " << ConcreteLengthCaptions()[size_t(l)] << " m";
                ++cells;
            }
        }
    }
    // 37 weight rows plus 37 foundation rows plus 31 rows for each twin table give 136 rows; times
    // 17 lengths that is 2312 cells.
    EXPECT_EQ(cells, (37 + 37 + 31 + 31) * 17);
    // The twin widths start at 500 kg: every pole below gives 0.
    for (int f = 0; f < ForceIndex(500); ++f)
        for (int l = 0; l < kConcreteLengthCount; ++l) {
            // ForceIndex(500) is 6, so the loop covers the six forces from 150 to 400 kg, which
            // have no rows in the twin tables.
            EXPECT_EQ(ConcretePoleAt(l, f).twinWidth4P, 0);
            EXPECT_EQ(ConcretePoleAt(l, f).twinWidth7P, 0);
        }
}

// A pole exists exactly where it has a top diameter, and its base is its
// top plus 15 mm per metre, at most 630 mm.
TEST(ConcretePoleCatalogue, PolesWithATopDiameterAndTheirBases) {
    // Counts grid cells without a pole. 109 is the number of "-" cells in the weight table: 14,
    // 13, 13, 10, 10, 9, 5, 3 and 2 in the rows from 150 to 700 kg, plus 6 in each of the five
    // rows from 3100 kg.
    int noPole = 0;
    for (int l = 0; l < kConcreteLengthCount; ++l) {
        for (int f = 0; f < kConcreteForceCount; ++f) {
            // The force is parsed from the list text only to decide whether the twin widths apply.
            const double force = std::stod(ConcreteForceTexts()[size_t(f)]);
            const ConcretePole p = ConcretePoleAt(l, f);
            SCOPED_TRACE(ConcreteLengthCaptions()[size_t(l)] + " m, " + ConcreteForceTexts()[size_t(f)] + " kg");
            const double top = p.topDiameter;
            // A zero top diameter is the only marker of a missing pole. Weight and foundation
            // width must be zero in exactly the same cells.
            const bool exists = top != 0;
            EXPECT_EQ(p.weight != 0, exists);
            EXPECT_EQ(p.foundationWidth != 0, exists);
            // Below 500 kg the twin widths are always 0, so they are tied to existence only from
            // 500 kg up.
            if (force >= 500) {
                EXPECT_EQ(p.twinWidth4P != 0 && p.twinWidth7P != 0, exists);
            }
            if (!exists) {
                ++noPole;
                EXPECT_EQ(p.baseDiameter, 0);
            } else {
                // Worked example: 9.3 m with a 135 mm top gives 135 + 15 × 9.3 = 274.5 mm. At 25 m
                // a 360 mm top gives 735 mm, which the cap turns into 630.
                EXPECT_EQ(p.baseDiameter, std::min(630.0, top + 15 * ConcreteLengths()[size_t(l)]));
            }
        }
    }
    EXPECT_EQ(noPole, 109);
}

// Pins chosen cells, including values that break their row's or column's pattern, so the catalogue
// must keep them exactly as printed.
TEST(ConcretePoleCatalogue, ShownCasesAndKeptAnomalies) {
    struct Case {
        int length, force;
        ConcretePole pole;
    };
    // Each pole literal lists top, base, weight, foundation width, then the 4P and 7P twin widths.
    // The bases show which length each index stands for: 315 + 15 × 11 = 480 puts index 2 at 11 m.
    // By the same rule, 270 + 15 × 20 = 570 puts index 11 at 20 m, and 270 + 15 × 23 = 615 puts
    // index 14 at 23 m.
    const Case cases[] = {
        {0, 0, {135, 274.5, 560, 0.6, 0, 0}},
        {2, ForceIndex(1500), {315, 480, 2260, 1.7, 3.2, 4}},
        {16, ForceIndex(3000), {360, 630, 9590, 2.8, 5, 6}},
        {11, ForceIndex(800), {270, 570, 4470, 1.2, 2.6, 3.4}},
        {14, ForceIndex(900), {270, 615, 5280, 1.5, 2.9, 3.8}},
        {5, ForceIndex(1700), {315, 525, 3290, 1.6, 2.9, 4}},
        {14, ForceIndex(2300), {360, 630, 8040, 2.4, 4.4, 5.24}},
        {2, ForceIndex(3500), {360, 525, 3030, 2.9, 4.4, 5.4}},
        {3, 0, {0, 0, 0, 0, 0, 0}},
        {16, ForceIndex(3100), {0, 0, 0, 0, 0, 0}},
    };
    // Cells kept against their pattern: 5280 kg at 23 m and 900 kg is lighter than 5620 kg at 800
    // kg. The 4P width of 2.9 at 14 m and 1700 kg lies below the 3 at 1600 kg. The foundation
    // width of 2.9 at 11 m and 3500 kg jumps from 2.6 at 3400 kg. The last two cases are "-"
    // cells, so every field must be 0.
    for (const Case& c : cases) {
        const ConcretePole p = ConcretePoleAt(c.length, c.force);
        SCOPED_TRACE(ConcreteLengthCaptions()[size_t(c.length)] + " m, " + ConcreteForceTexts()[size_t(c.force)]);
        EXPECT_EQ(p.topDiameter, c.pole.topDiameter);
        EXPECT_EQ(p.baseDiameter, c.pole.baseDiameter);
        EXPECT_EQ(p.weight, c.pole.weight);
        EXPECT_EQ(p.foundationWidth, c.pole.foundationWidth);
        EXPECT_EQ(p.twinWidth4P, c.pole.twinWidth4P);
        EXPECT_EQ(p.twinWidth7P, c.pole.twinWidth7P);
    }
    // Depth by length index: index 0 (9.3 m) gives 1.2 m, indexes 1 and 2 (10 and 11 m) give 1.5
    // m, and index 3 and index 16 (25 m) give 2 m.
    EXPECT_EQ(ConcreteFoundationDepth(0), 1.2);
    EXPECT_EQ(ConcreteFoundationDepth(1), 1.5);
    EXPECT_EQ(ConcreteFoundationDepth(2), 1.5);
    EXPECT_EQ(ConcreteFoundationDepth(3), 2);
    EXPECT_EQ(ConcreteFoundationDepth(16), 2);
    // A length index one past the last and a negative force index both throw CalcError.
    EXPECT_THROW(ConcretePoleAt(17, 0), korvalis::CalcError);
    EXPECT_THROW(ConcretePoleAt(0, -1), korvalis::CalcError);
}

// Index 6 is "500", where the twin tables begin, which the zero-width loop above relies on. Length
// captions are stored with a point as decimal separator.
TEST(ConcretePoleCatalogue, ListsOfTheWindow) {
    ASSERT_EQ(ConcreteForceTexts().size(), 37u);
    EXPECT_EQ(ConcreteForceTexts()[5], "400");
    EXPECT_EQ(ConcreteForceTexts()[6], "500");
    EXPECT_EQ(ConcreteForceTexts()[36], "3500");
    ASSERT_EQ(ConcreteLengthCaptions().size(), 17u);
    EXPECT_EQ(ConcreteLengthCaptions()[0], "9.3");
    EXPECT_EQ(ConcreteLengthCaptions()[16], "25");
}

// The steel table as printed: name, force, weights, lengths, width, depth.
const char* const kSteelRows[] = {
    "6,5U|200|163 167 169 168|9.29 9.54 9.68 9.49|50 X 70|140",
    "8U|400|202 207 210 208|9.59 9.84 9.98 9.79|50 X 70|170",
    "8I|300|146 150 152 149|9.39 9.64 9.78 9.59|55 X 75|150",
    "10I|500|200 205 207 206|9.64 9.89 10.03 9.84|55 X 75|175",
    "10U|700|236 242 245 243|9.74 9.99 10.13 9.94|60 X 90|185",
    "12I|900|248 255 258 256|9.84 10.09 10.23 10.04|65 X 95|195",
    "12U|1200|360 370 375 371|9.94 10.19 10.33 10.14|70 X 100|205",
    "K1|1000|313 322 326 323|9.69 9.94 10.08 9.89|90|180",
    "K2|2000|479 492 504 494|9.89 10.14 10.28 10.09|115|200",
    "K3|3000|554 570 578 572|10.04 10.29 10.43 10.24|130|215",
    "K4|4000|768 789 800 793|10.19 10.44 10.58 10.39|140|230",
    "K5|5000|878 902 914 904|10.29 10.54 10.68 10.49|140|240",
    "8U\"|258|242 247 250 244|10.4 11.09 11.23 11.04|55 X 105|160",
    "10I\"|243|226 231 230 228|10.84 11.09 11.23 11.04|55 X 85|160",
    "10U\"|436|272 278 280 275|11.04 11.29 11.43 11.24|60 X 115|180",
    "12I\"|619|289 295 298 292|11.14 11.29 11.53 11.34|65 X 105|190",
    "12U\"|868|350 358 362 354|11.24 11.49 11.63 11.44|65 X 115|200",
    "K1\"|831|362 369 373 365|11.09 11.34 11.48 11.29|100|185",
    "K2\"|1300|435 444 449 440|11.34 11.49 11.63 11.44|100|200",
    "K3\"|2004|549 560 566 555|11.44 11.69 11.83 11.64|120|230",
    "K4\"|2763|766 782 790 774|11.54 11.79 11.93 11.74|120|230",
    "K5\"|4432|923 943 952 933|11.64 11.89 12.03 11.84|120|240",
};

// Splits at each separator with getline. Two separators in a row give an empty part, a trailing
// separator adds none, and an empty string gives no parts. Spaces inside a part, as in "50 X 70",
// are kept.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, sep))
        parts.push_back(part);
    return parts;
}

// The row count is asserted first, so indexing the text rows by catalogue position stays in range.
// Each type is then compared field by field in catalogue order.
TEST(SteelPoleCatalogue, EveryCellAgainstTheSecondCopy) {
    const auto& rows = SteelPoleCatalogue();
    ASSERT_EQ(rows.size(), std::size(kSteelRows));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(kSteelRows[i]);
        const auto cells = Split(kSteelRows[i], '|');
        EXPECT_EQ(rows[i].name, cells[0]);
        EXPECT_EQ(rows[i].topForce, std::stoi(cells[1]));
        const auto weights = Split(cells[2], ' ');
        const auto lengths = Split(cells[3], ' ');
        // Each type has four weights and four lengths. The worked examples read "10U" in zone 2 as
        // 242 kg and 9.99 m, its second entries, and "K3" in zone 3 as 578 kg and 10.43 m, its
        // third.
        for (int z = 0; z < 4; ++z) {
            EXPECT_EQ(rows[i].weight[z], std::stod(weights[size_t(z)]));
            EXPECT_EQ(rows[i].length[z], std::stod(lengths[size_t(z)]));
        }
        // Foundation width is compared as text: some types give one size, such as "90", and others
        // two, such as "50 X 70".
        EXPECT_EQ(rows[i].foundationWidth, cells[4]);
        EXPECT_EQ(rows[i].foundationDepth, std::stoi(cells[5]));
    }
    // Each common-line type is the low-voltage type above it with an inch mark.
    const int pairs[][2] = {{1, 12}, {3, 13}, {4, 14}, {5, 15}, {6, 16}, {7, 17}, {8, 18}, {9, 19}, {10, 20}, {11, 21}};
    // Rows 0 "6,5U" and 2 "8I" have no inch-mark partner, which leaves ten pairs. Row 1 "8U" pairs
    // with row 12, row 3 "10I" with row 13, and from there on each index pairs with the one ten
    // higher.
    for (auto [first, second] : pairs)
        EXPECT_EQ(std::string(rows[size_t(second)].name), std::string(rows[size_t(first)].name) + "\"");
}

// Checks eight transformer pole types, one bar-separated row each: caption, weight, top force,
// power, stepped flag, bottom width and top width. Every type is 13.5 m long.
TEST(TransformerPoleCatalogue, EveryCell) {
    const auto& rows = TransformerPoleCatalogue();
    ASSERT_EQ(rows.size(), 8u);
    const char* const expected[] = {
        "Boyalı Kaynaklı T15|787|1500|160|0|130|0",      "Galvanizli Civatalı GT15|851|1500|160|0|130|0",
        "Boyalı Kaynaklı T25|887|2500|250|1|210|140",    "Galvanizli Civatalı GT25|976|2500|250|1|210|140",
        "Boyalı Kaynaklı T35|995|3500|400|1|250|180",    "Galvanizli Civatalı GT35|1076|3500|400|1|250|180",
        "Boyalı Kaynaklı T50|1141|5000|400|1|290|220",   "Galvanizli Civatalı GT50|1227|5000|400|1|290|220",
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto cells = Split(expected[i], '|');
        EXPECT_EQ(rows[i].caption, cells[0]);
        EXPECT_EQ(rows[i].weight, std::stod(cells[1]));
        EXPECT_EQ(rows[i].length, 13.5);
        EXPECT_EQ(rows[i].topForce, std::stoi(cells[2]));
        EXPECT_EQ(rows[i].power, std::stoi(cells[3]));
        // The stepped flag is written as "1" or "0". A type that is not stepped has a top width of
        // 0.
        EXPECT_EQ(rows[i].stepped, cells[4] == "1");
        EXPECT_EQ(rows[i].bottomWidth, std::stoi(cells[5]));
        EXPECT_EQ(rows[i].topWidth, std::stoi(cells[6]));
        // A stepped foundation overhangs its upper block by 35 cm each side.
        if (rows[i].stepped) {
            // Worked examples: T25 has a 140 cm upper block, so 140 + 70 = 210 cm below it. T35
            // gives 180 + 70 = 250 cm and T50 gives 220 + 70 = 290 cm.
            EXPECT_EQ(rows[i].bottomWidth, rows[i].topWidth + 2 * 35);
        }
    }
}

}  // namespace

#pragma once
// Every number prompt of the program, by the window, the menu item or button
// that asks it and the prompt's text, with what the item does with an answer
// of 0 or below:
// - Refused: a quantity that only has values above 0 (a length, an area or
//   section, a diameter, a weight, a volume, a speed of flow, a time span, a
//   meter reading, a line's coefficient or voltage, a load's voltage,
//   current, resistance or conductance, a coil's reactance or susceptance,
//   an installation's power): 0 and below get the item's warning, and so
//   does an answer too small to compute with ("1e-320").
// - RefusedBelowZero: 0 counts (the reactive meter that counted nothing, a
//   heat of 0); only an answer below 0 gets the warning.
// - SignKept: a value below 0 means something; the row says what.
// The refused rows are tried through their items (positive_prompts_test);
// the walk over every item and button of every window fails for a prompt
// this table does not hold, and for a sign-kept one whose item refuses -2
// (every_prompt_classed_test).
#include "support/window_helpers.h"
#include "ui/registry.h"

#include <QLineEdit>
#include <QRadioButton>
#include <cstddef>
#include <vector>

namespace number_prompts {

enum class Treats { Refused, RefusedBelowZero, SignKept };

struct Prompt {
    const char* window;
    const char* item;    // the menu item or button that asks it
    const char* prompt;  // the prompt's text
    Treats treats;
    // How the refused rows are tried. The item's own warning text:
    const char* warning = nullptr;
    const char* writtenTo = nullptr;  // the box the item hands its result to, if any
    // The answers to the item's questions in their order: nullptr stands for
    // the value under test (the one this row's prompt asks), the others are
    // good answers.
    std::vector<const char*> answers = {nullptr};
    // A refusal empties writtenTo, as any failure of the item's calculation
    // does, instead of leaving what it held.
    bool emptied = false;
    // Information boxes the item shows before its questions.
    size_t notesFirst = 0;
    // A worked answer for the value under test, and what the item then shows:
    // writtenTo's text, or else the text of its result box.
    const char* good = nullptr;
    const char* shows = nullptr;
    // Brings the window to where the item asks this prompt (an option chosen,
    // a calculation done that the item reports on).
    void (*before)() = nullptr;
    // SignKept: what a value below 0 means there.
    const char* reason = nullptr;
};

constexpr const char* kDiameter = "İletkenin Çapını Milimetre (mm) Cinsinden Giriniz...";
constexpr const char* kSection = "İletkenin Kesitini MilimetreKare (mm²) Cinsinden Giriniz...";
constexpr const char* kHorsepower = "Beygirgücü(HP) Değerini Giriniz";
constexpr const char* kAngle = "Açı Değerini Derece Cinsinden Giriniz";

constexpr const char* kMeterActive = "Aktif Sayaçtaki Gücü KiloWattSaat(kWh) Cinsinden Giriniz";
constexpr const char* kMeterReactive = "Reaktif Sayaçtaki Gücü KiloVoltAmperReaktifSaat(kVArh) Cinsinden Giriniz";
constexpr const char* kMeterHours = "Zamanı Saat Cinsinden Giriniz\nSayaçlardan Alınan Değerlerin Zaman Aralığı";
// Meter readings 1000 kWh and 750 kVArh over 10 h, for cos 0.99: P = 1000 / 10
// = 100 kW, tan phi1 = 750 / 1000 = 0.75, tan phi2 = sqrt(1 - 0.99²) / 0.99 =
// 0.1424922826228877, Qc = P x (tan phi1 - tan phi2) = 60.75077173771123 kVAr,
// shown unrounded to 15 digits. With no reactive energy, tan phi1 = 0 and
// Qc = -14.24922826228877.
constexpr const char* kMeterQc = "60.7507717377112";

constexpr const char* kCoefficient = "K veya C Katsayısını Giriniz...";
constexpr const char* kPresentVoltage = "Girdiğiniz K veya C Katsayısının Mevcut İşletme Gerilimini Giriniz...";
constexpr const char* kWantedVoltage = "Hesaplanmasını İstediğiniz K veya C Katsayısının İşletme Gerilimini Giriniz...";
// A coefficient 0.5 at 10 kV for 20 kV: K' = K x (U1 / U2)² = 0.5 x 0.25.
constexpr const char* kNewCoefficient = "Hesaplanan Yeni K veya C Katsayısı: 0.125";

constexpr const char* kRiverSection = "Akarsuyun Ortalama Kesit Alanını Metrekare (m²) Cinsinden Giriniz...";
constexpr const char* kRiverSpeed = "Akarsuyun Ortalama Hızını Metre/Saniye (m/s) Cinsinden Giriniz...";

constexpr const char* kHeat = "Isıyı Kalori Cinsinden Giriniz";
constexpr const char* kEfficiency = "Cihazın Verimini Giriniz : 1-100";
constexpr const char* kMinutes = "Cihazın Çalışma Zamanını Dakika Cinsinden Giriniz";
constexpr const char* kWater = "Su'yun Hacmini Litre Cinsinden Giriniz";
constexpr const char* kWaterTarget =
    "Su'yu Kaç Santigrad Dereceye Kadar Isıtacaksınız\n(20 Santigrad Dereceden Sizin Belirteceğiniz Dereceye Kadar)";

constexpr const char* kVoltage = "Gerilim'i Giriniz(V)";
constexpr const char* kCurrent = "Akım'ı Giriniz(I)";
constexpr const char* kMeterWatts = "Aktif Sayaçtaki Gücü Watt(W) Cinsinden Giriniz";
constexpr const char* kMeterVars = "Reaktif Sayaçtaki Gücü VoltAmperReaktif(VAr) Cinsinden Giriniz";

constexpr const char* kAngleReason = "an angle: below 0 it is turned the other way";
constexpr const char* kTemperatureReason = "a temperature in °C: below 0 is frost";
constexpr const char* kCoordinateReason = "a coordinate: a point on the other side of an axis";
constexpr const char* kPowerReason = "a power with a sign: a negative one flows back, and converts as it stands";

// The low-voltage menu's power-factor tool with the active (Option1) or the
// reactive power (Option2) known, single-phase.
inline void activePowerKnown() {
    ui::press(ui::control<QRadioButton>(QStringLiteral("Form23"), QStringLiteral("Option1")));
    ui::press(ui::control<QRadioButton>(QStringLiteral("Form23"), QStringLiteral("Option3")));
}
inline void reactivePowerKnown() {
    ui::press(ui::control<QRadioButton>(QStringLiteral("Form23"), QStringLiteral("Option2")));
    ui::press(ui::control<QRadioButton>(QStringLiteral("Form23"), QStringLiteral("Option3")));
}

// The heater's energy item reports on a calculation: the nickel-chromium
// example, 4400 W at 220 V and 20 A.
inline void heaterCalculated() {
    const QString w = QStringLiteral("Form13");
    wh::type(ui::control<QLineEdit>(w, QStringLiteral("Text6")), "31.4");
    wh::type(ui::control<QLineEdit>(w, QStringLiteral("Text7")), "2");
    wh::type(ui::control<QLineEdit>(w, QStringLiteral("Text8")), "220");
    ui::press(ui::control<QAbstractButton>(w, QStringLiteral("Command4")));
}

using T = Treats;

inline const std::vector<Prompt>& Prompts() {
    static const std::vector<Prompt> rows = {
        // Sizes: a diameter, a section, a length, a weight.
        {"Form11", "mn_kesit", kDiameter, T::Refused, "DEĞERİ GİRİNİZ", "Text2"},
        {"Form13", "mn_ÇapÇ", kSection, T::Refused, "DEĞERİ GİRİNİZ...", "Text7"},
        {"Form24", "mn_İletkenKesit", kDiameter, T::Refused, "DEĞERİ GİRİNİZ"},
        {"Form25", "mn_KesitHesap", kDiameter, T::Refused, "DEĞERİ GİRİNİZ..."},
        {"Form25", "mn_CapHesap", kSection, T::Refused, "DEĞERİ GİRİNİZ..."},
        {"Form25", "mn_Anten", "Hesaplanan Anten Boyunu (Metre) Giriniz", T::Refused, "DEĞERİ GİRİNİZ..."},
        {"Form32", "mn_iletkenkesit", kDiameter, T::Refused, "DEĞERİ GİRİNİZ..."},
        {"Form36", "mn_kesit", kDiameter, T::Refused, "DEĞERİ GİRİNİZ..."},
        {"Form36", "mn_ÇapÇ", kSection, T::Refused, "DEĞERİ GİRİNİZ..."},
        {"Form37", "mn_Kesit", kDiameter, T::Refused, "DEĞERİ GİRİNİZ..."},
        {"Form39", "mn_iletkenkesit", kDiameter, T::Refused, "DEĞERİ GİRİNİZ..."},
        {"Form48", "mn_kesit", kDiameter, T::Refused, "DEĞERİ GİRİNİZ..."},
        {"Form48", "mn_cap", kSection, T::Refused, "DEĞERİ GİRİNİZ..."},
        {"Form50", "mn_kesit", kDiameter, T::Refused, "DEĞERİ GİRİNİZ...", "Text6"},
        {"Form50", "mn_capcevır", kSection, T::Refused, "DEĞERİ GİRİNİZ...", "Text9"},
        {"Form54", "mn_kesit", kDiameter, T::Refused, "DEĞERİ GİRİNİZ"},
        {"Form54", "mn_CAPC", kSection, T::Refused, "DEĞERİ GİRİNİZ..."},
        {"Form54", "mn_MCMtoMetrik", "MCM Kesitini Giriniz...", T::Refused, "DEĞERİ GİRİNİZ"},
        {"Form13", "mn_kalor", kWater, T::Refused, "DEĞERLERİ GİRİNİZ...", nullptr, {nullptr, "80"}},
        {"Form47", "mn_ROTOR", "Rotor Kanatlarının Süpürdüğü Alanı MetreKare (m²) Cinsinden Giriniz...", T::Refused,
         "DEĞERİ GİRİNİZ...", "Text1"},
        {"Form47", "mn_Debi", kRiverSection, T::Refused, "DEĞERİ GİRİNİZ", "Text5", {nullptr, "3"}},
        {"Form47", "mn_Debi", kRiverSpeed, T::Refused, "DEĞERİ GİRİNİZ", "Text5", {"2", nullptr}},
        {"Form53", "mn_agırlıkAB", "Alüminyumun Ağırlığını Kilogram (kg) Cinsinden Giriniz...", T::Refused,
         "DEĞERİ GİRİNİZ"},
        {"Form53", "mn_agırlıkBA", "Bakırın Ağırlığını Kilogram (kg) Cinsinden Giriniz...", T::Refused,
         "DEĞERİ GİRİNİZ"},
        {"Form53", "mn_CAPAB", "Alüminyumun Çapını Milimetre (mm) Cinsinden Giriniz...", T::Refused,
         "DEĞERİ GİRİNİZ"},
        {"Form53", "mn_CAPBA", "Bakırın Çapını Milimetre (mm) Cinsinden Giriniz...", T::Refused, "DEĞERİ GİRİNİZ"},
        {"Form53", "mn_bakıragırlık", "Bakırın Kesitini Milimetrekare (mm²) Cinsinden Giriniz...", T::Refused,
         "DEĞERLERİ GİRİNİZ", nullptr, {nullptr, "100"}},
        {"Form53", "mn_bakıragırlık", "Bakırın Uzunluğunu Metre (m) Cinsinden Giriniz...", T::Refused,
         "DEĞERLERİ GİRİNİZ", nullptr, {"10", nullptr}},
        {"Form53", "mn_alüminyumagırlık", "Alüminyumun Kesitini Milimetrekare (mm²) Cinsinden Giriniz...",
         T::Refused, "DEĞERLERİ GİRİNİZ", nullptr, {nullptr, "100"}},
        {"Form53", "mn_alüminyumagırlık", "Alüminyumun Uzunluğunu Metre (m) Cinsinden Giriniz...", T::Refused,
         "DEĞERLERİ GİRİNİZ", nullptr, {"10", nullptr}},

        // The meter readings: active energy, reactive energy, hours.
        {.window = "Form27", .item = "Mn_SYCKOM", .prompt = kMeterActive, .treats = T::Refused,
         .warning = "DEĞERLERİ GİRİNİZ...", .writtenTo = "Text2", .answers = {nullptr, "750", "10"}, .emptied = true,
         .notesFirst = 1, .good = "1000", .shows = kMeterQc},
        {.window = "Form27", .item = "Mn_SYCKOM", .prompt = kMeterReactive, .treats = T::RefusedBelowZero,
         .warning = "DEĞERLERİ GİRİNİZ...", .writtenTo = "Text2", .answers = {"1000", nullptr, "10"},
         .emptied = true, .notesFirst = 1, .good = "750", .shows = kMeterQc},
        {.window = "Form27", .item = "Mn_SYCKOM", .prompt = kMeterReactive, .treats = T::RefusedBelowZero,
         .warning = "DEĞERLERİ GİRİNİZ...", .writtenTo = "Text2", .answers = {"1000", nullptr, "10"},
         .emptied = true, .notesFirst = 1, .good = "0", .shows = "-14.2492282622888"},
        {.window = "Form27", .item = "Mn_SYCKOM", .prompt = kMeterHours, .treats = T::Refused,
         .warning = "DEĞERLERİ GİRİNİZ...", .writtenTo = "Text2", .answers = {"1000", "750", nullptr},
         .emptied = true, .notesFirst = 1, .good = "10", .shows = kMeterQc},
        // The coefficient, its present voltage, the wanted voltage.
        {.window = "Form50", .item = "mn_KCCevır", .prompt = kCoefficient, .treats = T::Refused,
         .warning = "DEĞERLERİ GİRİNİZ...", .answers = {nullptr, "10", "20"}, .good = "0.5",
         .shows = kNewCoefficient},
        {.window = "Form50", .item = "mn_KCCevır", .prompt = kPresentVoltage, .treats = T::Refused,
         .warning = "DEĞERLERİ GİRİNİZ...", .answers = {"0.5", nullptr, "20"}, .good = "10",
         .shows = kNewCoefficient},
        {.window = "Form50", .item = "mn_KCCevır", .prompt = kWantedVoltage, .treats = T::Refused,
         .warning = "DEĞERLERİ GİRİNİZ...", .answers = {"0.5", "10", nullptr}, .good = "20",
         .shows = kNewCoefficient},
        // Reciprocals: G = 1 / R, R = 1 / G, B = 1 / XL, XL = 1 / B; 1 / 4 = 0.25.
        {.window = "Form9", .item = "mn_iletkenlik", .prompt = "Alıcı Elemanın Direncini Giriniz(Ohm)",
         .treats = T::Refused, .warning = "DEĞERİ GİRİNİZ...", .good = "4",
         .shows = "Alıcının İletkenliği 0.25 Siemens'dir..."},
        {.window = "Form9", .item = "mn_SDenDir", .prompt = "Alıcı Elemanın Siemens(İletkenlik) Değerini Giriniz",
         .treats = T::Refused, .warning = "DEĞERİ GİRİNİZ...", .good = "4",
         .shows = "Alıcının Direnci Değeri 0.25 Ohm'dur..."},
        {.window = "Form25", .item = "mn_BoİletTer", .prompt = "Endüktif Reaktans(Ohm) Giriniz(XL)",
         .treats = T::Refused, .warning = "DEĞERİ GİRİNİZ...", .good = "4",
         .shows = "Bobinin Süseptansı 0.25 Siemens'dir..."},
        {.window = "Form25", .item = "mn_EndBul", .prompt = "Bobinin Süseptansını Giriniz", .treats = T::Refused,
         .warning = "DEĞERİ GİRİNİZ...", .good = "4", .shows = "Bobinin Endüktif Reaktansı 0.25 Ohm'dur..."},

        // The low-voltage menu's power-factor tool: the power with a 0.8 ratio to
        // V x I at the small voltage or current of the tries (0.8 / (0.1 x 10)).
        {.window = "Form23", .item = "Command4", .prompt = kVoltage, .treats = T::Refused,
         .warning = "DEĞERLERİ GİRİNİZ...", .answers = {"0.8", nullptr, "10"}, .before = activePowerKnown},
        {.window = "Form23", .item = "Command4", .prompt = kCurrent, .treats = T::Refused,
         .warning = "DEĞERLERİ GİRİNİZ...", .answers = {"0.8", "10", nullptr}, .before = activePowerKnown},
        {.window = "Form23", .item = "Command4", .prompt = kVoltage, .treats = T::Refused,
         .warning = "DEĞERİ GİRİNİZ...", .answers = {"0.8", nullptr, "10"}, .before = reactivePowerKnown},
        {.window = "Form23", .item = "Command4", .prompt = kCurrent, .treats = T::Refused,
         .warning = "DEĞERİ GİRİNİZ...", .answers = {"0.8", "10", nullptr}, .before = reactivePowerKnown},
        {.window = "Form23", .item = "Command10", .prompt = kMeterWatts, .treats = T::Refused,
         .warning = "DEĞERLERİ GİRİNİZ...", .answers = {nullptr, "750"}, .notesFirst = 1},
        {.window = "Form23", .item = "Command10", .prompt = kMeterVars, .treats = T::RefusedBelowZero,
         .warning = "DEĞERLERİ GİRİNİZ...", .answers = {"1000", nullptr}, .notesFirst = 1},
        // The installed power that picks the current transformers.
        {.window = "Form51", .item = "mn_akımtrhesapla", .prompt = "Tesisin Kurulu Gücünü Giriniz...",
         .treats = T::Refused, .warning = "DEĞERİ GİRİNİZ...", .good = "100000",
         .shows = "Tesisin Çektiği Akım Değeri: 151.93 Amper'dir...\nOG Tarafında (34.5 kV) Çektiği Akım Değeri: "
                  "1.67 Amper'dir...\nForm Üzerindeki AG Akım Trafosu Seçeneklerinde 200/5 Seçilmiştir...\nForm "
                  "Üzerindeki OG Akım Trafosu Seçeneklerinde 10/5 Seçilmiştir..."},

        // The heater's menu: no working time is 0 hours or less; its
        // calculation refuses a heat or an efficiency below 0; a heat of 0
        // gives 0, an efficiency or a time of 0 in the heat-to-power item a
        // division by zero.
        {.window = "Form13", .item = "mn_Jul", .prompt = "Çalışma Zamanını Saat Cinsinden Giriniz",
         .treats = T::Refused, .warning = "DEĞERİ GİRİNİZ...", .before = heaterCalculated},
        {.window = "Form13", .item = "mn_güçBul", .prompt = kHeat, .treats = T::RefusedBelowZero,
         .warning = "DEĞERİ GİRİNİZ...", .answers = {nullptr, "100", "5"}},
        {.window = "Form13", .item = "mn_güçBul", .prompt = kEfficiency, .treats = T::Refused,
         .warning = "DEĞERİ GİRİNİZ...", .answers = {"86400", nullptr, "5"}},
        {.window = "Form13", .item = "mn_güçBul", .prompt = kMinutes, .treats = T::Refused,
         .warning = "DEĞERİ GİRİNİZ...", .answers = {"86400", "100", nullptr}},

        // Values below 0 that mean something.
        {.window = "Form1", .item = "mn_trigonometri", .prompt = kAngle, .treats = T::SignKept,
         .reason = kAngleReason},
        {.window = "Form23", .item = "Command5", .prompt = kAngle, .treats = T::SignKept, .reason = kAngleReason},
        {.window = "Form56", .item = "mn_trigonometri", .prompt = kAngle, .treats = T::SignKept,
         .reason = kAngleReason},
        {.window = "Form13", .item = "mn_kalor", .prompt = kWaterTarget, .treats = T::SignKept,
         .reason = "a temperature in °C: a target below the water's 20 °C is a cooling, a heat taken away"},
        {.window = "Form18", .item = "Command5", .prompt = "Kondansatör'ün Sıcaklığını °C (Santigrad Derece) Giriniz...",
         .treats = T::SignKept, .reason = kTemperatureReason},
        {.window = "Form26", .item = "Command4", .prompt = "Direncin Sıcaklığını °C (Santigrad Derece) Giriniz",
         .treats = T::SignKept, .reason = kTemperatureReason},
        {.window = "Form12", .item = "mn_KoordinatMesafe", .prompt = "Birinci Koodinatın X Giriniz...",
         .treats = T::SignKept, .reason = kCoordinateReason},
        {.window = "Form12", .item = "mn_KoordinatMesafe", .prompt = "Birinci Koodinatın Y Giriniz...",
         .treats = T::SignKept, .reason = kCoordinateReason},
        {.window = "Form12", .item = "mn_KoordinatMesafe", .prompt = "İkinci Koodinatın X Giriniz...",
         .treats = T::SignKept, .reason = kCoordinateReason},
        {.window = "Form12", .item = "mn_KoordinatMesafe", .prompt = "İkinci Koodinatın Y Giriniz...",
         .treats = T::SignKept, .reason = kCoordinateReason},
        {.window = "Form54", .item = "mn_AWGtoMetrik",
         .prompt = "AWG Kesitini Giriniz...\n1/0 = 0       Kesiti İçin: 0\n2/0 = 00     Kesiti İçin: -1\n"
                   "3/0 = 000   Kesiti İçin: -2\n4/0 = 0000 Kesiti İçin: -3\nŞeklinde Giriniz...",
         .treats = T::SignKept,
         .reason = "a wire gauge: 0, -1, -2 and -3 are 1/0 to 4/0; the conversion refuses a gauge beyond its table"},
        {.window = "Form23", .item = "Command4", .prompt = "Aktif Güç'ü Giriniz(P)", .treats = T::SignKept,
         .reason = "an active power with a sign: one that flows back gives a phase difference beyond 90°"},
        {.window = "Form23", .item = "Command4", .prompt = "ReAktif Güç'ü Giriniz(Q)", .treats = T::SignKept,
         .reason = "a reactive power with a sign: a capacitive one gives a phase difference below 0"},
        {.window = "Form21", .item = "mn_WtoA", .prompt = "Gücü Watt(W) Cinsinden Giriniz", .treats = T::SignKept,
         .reason = kPowerReason},
        {.window = "Form22", .item = "mn_HPHesapla", .prompt = kHorsepower, .treats = T::SignKept,
         .reason = kPowerReason},
        {.window = "Form24", .item = "mn_HPtoKW", .prompt = kHorsepower, .treats = T::SignKept,
         .reason = kPowerReason},
        {.window = "Form30", .item = "mn_HPTOW", .prompt = kHorsepower, .treats = T::SignKept,
         .reason = kPowerReason},
        {.window = "Form31", .item = "mn_HPtoKW", .prompt = kHorsepower, .treats = T::SignKept,
         .reason = kPowerReason},
        {.window = "Form32", .item = "mn_HPtoKW", .prompt = kHorsepower, .treats = T::SignKept,
         .reason = kPowerReason},
        {.window = "Form34", .item = "mn_HPTOW", .prompt = kHorsepower, .treats = T::SignKept,
         .reason = kPowerReason},
    };
    return rows;
}

} // namespace number_prompts

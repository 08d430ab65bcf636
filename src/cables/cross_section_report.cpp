/*
 * Builds the cross-section report and the fixed note texts from strings the window already holds;
 * nothing is computed, only concatenated. CrossSectionReportLines lists the inputs. It then takes
 * each formula, in words and with the numbers put in, from SectionFormula and, when the power is
 * known, from CurrentFormula, and adds the result texts after them. The notes are separate
 * functions whose lines are joined into one string with newlines. ConductivityNote renders a
 * static material table through NumberToText.
 */
#include "cables/cross_section_report.h"

#include "common/number_format.h"
#include "common/trigonometry.h"

namespace korvalis::cables {

namespace {
// Puts "\n" between lines and none after the last one; an empty vector gives an empty string, and
// empty elements give blank lines.
std::string join(const std::vector<std::string>& lines) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i)
        out += (i ? "\n" : "") + lines[i];
    return out;
}
} // namespace

ReportFormula SectionFormula(const CrossSectionReportInput& in) {
    // "%1" is the placeholder the power lambda replaces with the phase's factor.
    const std::string powerWords = "S = ((%1 x Hat Uzunluğu x Güç) / (Öziletkenlik Sabiti x Gerilim Düşümü Limiti x "
                                   "Gerilim^2)) / Parelel Hat";
    const std::string& L = in.length;
    const std::string& X = in.load;
    // Holds k x limit x U; the power cases append "^2" after it, so the squared sign follows the
    // voltage text.
    const std::string tailOfDivisor = in.k + " x " + in.limit + " x " + in.u;
    auto power = [&](const char* factor) {
        std::string w = powerWords;
        // powerWords always contains "%1", so find succeeds; the two placeholder characters become
        // the factor, for example "S = ((200 x Hat Uzunluğu …".
        w.replace(w.find("%1"), 2, factor);
        return w;
    };
    if (in.known == Known::Power) {
        // The factors match TotalSection: 200 for single-phase and direct current, 100 for
        // three-phase. The direct-current numbers line writes " ^ 2" with spaces.
        switch (in.phase) {
        case Phase::Single:
            return {power("200"), "S = ((200 x " + L + " x " + X + ") / (" + tailOfDivisor + "^2)) / " + in.n};
        case Phase::Three:
            return {power("100"), "S = ((100 x " + L + " x " + X + ") / (" + tailOfDivisor + "^2)) / " + in.n};
        case Phase::Direct:
            return {power("200"), "S = ((200 x " + L + " x " + X + ") / (" + tailOfDivisor + " ^ 2)) / " + in.n};
        }
    }
    // With the current known, three-phase adds the printed √3 and the cos φ text. Direct current
    // leaves the switch and uses the "Amper" wording below.
    switch (in.phase) {
    case Phase::Single:
        return {"S = ((200 x Hat Uzunluğu x Akım) / (Öziletkenlik Sabiti x Gerilim Düşümü Limiti x Gerilim)) / "
                "Parelel Hat",
                "S = ((200 x " + L + " x " + X + ") / (" + tailOfDivisor + " )) / " + in.n};
    case Phase::Three:
        return {"S = ((100 x Karekök(3) x Hat Uzunluğu x Akım x Cosinüs) / (Öziletkenlik Sabiti x Gerilim Düşümü "
                "Limiti x Gerilim)) / Parelel Hat",
                "S = ((100 x " + PrintedRootOfThree() + " x " + L + " x " + X + " x " + in.cosPhi + ") / (" +
                    tailOfDivisor + ")) / " + in.n};
    case Phase::Direct: break;
    }
    return {"S = ((200 x Hat Uzunluğu x Amper) / (Öziletkenlik Sabiti x Gerilim Düşümü Limiti x Gerilim)) / "
            "Parelel Hat",
            "S = ((200 x " + L + " x " + X + ") / (" + tailOfDivisor + ")) / " + in.n};
}

ReportFormula CurrentFormula(Phase phase, const std::string& power, const std::string& voltage,
                             const std::string& cosPhi) {
    // Direct current never prints cosPhi, even when a text is given.
    switch (phase) {
    case Phase::Single:
        return {"I = Güç / (Gerilim x Cosinüs)", "I = " + power + " / (" + voltage + " x " + cosPhi + ")"};
    case Phase::Three:
        return {"I = Güç / (Karekök(3) x Gerilim x Cosinüs)",
                "I = " + power + " / (" + PrintedRootOfThree() + " x " + voltage + " x " + cosPhi + ")"};
    case Phase::Direct: break;
    }
    return {"I = Güç / Gerilim", "I = " + power + " / " + voltage};
}

ReportFormula CurrentFormula(const CrossSectionReportInput& in) {
    // The load text is passed as the power, since the report calls this only when the power is
    // known.
    return CurrentFormula(in.phase, in.load, in.u, in.cosPhi);
}

std::vector<std::string> CrossSectionReportLines(const CrossSectionReportInput& in) {
    // In the power-known case, 16 fixed lines (headings, 8 input lines, the formula pair, the
    // result, the advice and 2 blanks) plus 5 current lines give 21; the current-known case adds 2
    // lines instead, giving 18. Direct current drops the phase and Cosinüs lines.
    const bool dc = in.phase == Phase::Direct;
    const bool power = in.known == Known::Power;
    std::vector<std::string> lines{"Kesit Hesabı:"};
    if (!dc)
        lines.push_back(in.phase == Phase::Single ? "Faz Durumu: Monofaze" : "Faz Durumu: Trifaze");
    // The voltage is labelled "Volt DC" for direct current.
    lines.push_back("Gerilim: " + in.u + (dc ? " Volt DC" : " Volt"));
    lines.push_back("Hat Uzunluğu: " + in.length + " Metre");
    // The same load text is labelled as watts or amperes according to what is known.
    lines.push_back(power ? "Güç: " + in.load + " Watt" : "Akım: " + in.load + " Amper");
    lines.push_back("Gerilim Düşümü Limiti: %" + in.limit);
    if (!dc)
        lines.push_back("Cosinüs: " + in.cosPhi);
    lines.push_back("Öziletkenlik Sabiti: " + in.k + " Sm/mm²");
    lines.push_back("Parelel Hat Sayısı : " + in.parallel);
    lines.push_back("");
    lines.push_back("Kesit Hesabı:");
    const ReportFormula section = SectionFormula(in);
    lines.push_back(section.words);
    lines.push_back(section.numbers);
    lines.push_back("S = " + in.section);
    lines.push_back("Hesaplanan Kablo/İletken Kesit Değerinden her zaman 1 üst kesit değerini seçmeniz önerilir...");
    lines.push_back("");
    if (power) {
        const ReportFormula current = CurrentFormula(in);
        lines.push_back("Tesisin İhtiyaç Duyduğu Akım Hesabı:");
        lines.push_back(current.words);
        lines.push_back(current.numbers);
        lines.push_back("I = " + in.current);
        lines.push_back("Hesaplanan Akım Değerinden Büyük Akım Taşıma Kapasiteli Kablo/İletken Seçmeniz "
                        "gerekmektedir...");
    } else {
        // The load already is a current here, so it is printed as the demand current with no
        // formula.
        lines.push_back("Tesisin İhtiyaç Duyduğu Akım: " + in.load);
        lines.push_back("Tesisin İhtiyaç Duyduğu Akım Değerinden Büyük Akım Taşıma Kapasiteli Kablo/İletken "
                        "Seçmeniz gerekmektedir...");
    }
    return lines;
}

std::string LimitNote() {
    return join({"Ulaştırılması Planlanan Enerjinin Tesisi/Cihazı Maksimum Performansta Çalışması bakımından",
                 "bu değerin en fazla %3 olarak girilmesi tavsiye edilmektedir..."});
}

std::string PowerFactorNote() { return "Omik Yüklenmede Cosinüs Değeri 1 Alınır..."; }

std::string ParallelCableNote() {
    return join({"Parelel Kablo Seçilmesi Durumunda Kablo Düzeltme Faktörü Göz ardı edilerek hesaplama "
                 "yapılmaktırdır.",
                 "Yapılan Hesaplama Sonucu Seçilen En Yüksek Kesit Kurtarmıyor ise Yanına Parelel Olarak Farklı "
                 "Kesitte Kablo Bağlamayınız.",
                 "Parelel Hatta Çekilen İki Kabloda Eşit Kesitte Olmalıdır..."});
}

std::string SectionNote() {
    return join({"Hesaplanan Kesit Değerinden her zaman 1 üst kesit değerini seçmeniz önerilir...",
                 "Ayrıca Isınma Bakımından Kontolü Hesabıda (Akım Taşıma Kapasitesi Uygunluk Hesabı) yapılmalıdır.",
                 "Kesit Hesaplamada:", "Uzun Mesafede Kesiti: Gerilim Düşümü Hesabı...",
                 "Kısa Mesafede Kesiti: Akım Kontrolü Hesabı Belirler...", "",
                 "Bu Bölümdeki Hesaplamalar sadece bilgi amaçlıdır.",
                 "Ayrıca Kablo Kesit hesaplamada düzeltme faktörleri yoktur.",
                 "Gerçek Kesit için projecinizle görüşünüz.", "", "Oluşabilecek problemlerden mesul değilim."});
}

const std::vector<ConductivityNoteRow>& ConductivityNoteTable() {
    // A function-local static, built on the first call and returned by reference, so every caller
    // shares one table; the rows print in this order.
    static const std::vector<ConductivityNoteRow> rows = {
        {"Gümüş", 62.5},   {"Bakır", 56},          {"Altın", 44},       {"Alüminyum", 35},
        {"Mağnezyum", 22}, {"Wolfram", 18},        {"Çinko", 16},       {"Pirinç", 12.5},
        {"Nikel", 11},     {"Demir", 8.5},         {"Kalay", 9.1},      {"Platin", 8},
        {"Kurşun", 4.8},   {"Manganin", 2.3},      {"Nikelin", 2.3},    {"Konstantan", 2},
        {"Civa", 1.04},    {"Krom-Nikel", 0.91},
    };
    return rows;
}

std::string ConductivityNote() {
    // The result is 24 lines: the heading and a blank, 18 material lines such as "Bakır : 56", and
    // 4 closing lines.
    std::vector<std::string> lines{"Özİletkenlik (Sm/mm²) Sabitleri:", ""};
    for (const ConductivityNoteRow& r : ConductivityNoteTable())
        lines.push_back(r.material + " : " + NumberToText(r.conductivity));
    // Appends a blank line and the three-line note after the materials.
    lines.insert(lines.end(), {"", "Not: Bu Değerleri 1'e Bölerseniz", "İletkenlerin ÖzDirenç", "Sabitlerini Bulursunuz..."});
    return join(lines);
}

} // namespace korvalis::cables

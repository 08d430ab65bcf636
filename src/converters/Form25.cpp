#include "converters/Form25.h"

#include "common/menu_formulas.h"
#include "converters/aux_calculations.h"
#include "ui/calculation.h"
#include "ui/default_buttons.h"
#include "ui/dialogs.h"
#include "ui/key_filters.h"
#include "ui/menu_calculators.h"
#include "ui/navigation.h"
#include "ui/picture_box.h"
#include "ui/registry.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

KORVALIS_REGISTER_FORM(Form25);

namespace aux = korvalis::auxiliary;

namespace {

const QString kValues = QStringLiteral("DEĞERLERİ GİRİNİZ...");
const QString kValue = QStringLiteral("DEĞERİ GİRİNİZ...");
const QString kOhm = QStringLiteral("Ω");

// Column positions of the tabs, in twips from the tab control's corner.
constexpr int kLeft = 240;
constexpr int kRowPitch = 600;
constexpr int kBoxHeight = 300;
constexpr int kButtonHeight = 495;

// The tab captions in tab order; the calculate and clear buttons of each tab.
struct TabRow {
    const char* caption;
    const char* calculate;
    const char* clear;
};
const TabRow kTabs[] = {
    {"Akım Yoğunluğu", "Command1", "Command2"},
    {"Endüktif Reaktans", "Command6", "Command7"},
    {"Kapasitif Reaktans", "Command9", "Command11"},
    {"Kapasite", "Command12", "Command13"},
    {"Kondansatörde Depo Edilen Enerji", "Command15", "Command16"},
    {"Akım Kanunu", "Command3", "Command5"},
    {"Frekans", "Command27", "Command28"},
    {"Bobinde Depo Edilen Enerji", "Command23", "Command24"},
    {"Anten Boyu Hesabı", "Command8", "Command10"},
    {"Düzlem Plakalı Kondansatör Tasarımı", "Command14", "Command17"},
    {"Doğru Akımda Bobin", "Command18", "Command19"},
    {"Doğru Akımda Kondansatör", "Command20", "Command21"},
    {"Çok İletkenlilerde Kesit Hesaplama", "Command22", "Command25"},
};

// Names and fixed captions of one box of an option tab; a caption or unit
// given here is the box's for every option.
struct FieldDesign {
    const char* label = nullptr;
    const char* text = nullptr;
    const char* unit = nullptr;
    const char* ohm = nullptr;
    const char* caption = nullptr;
    const char* unitText = nullptr;
};

struct OptionTabDesign {
    int tab;
    const char* frame;
    const char* frameCaption;
    FieldDesign first, second, result;
    const char* secondDefault;
    const char* message;
};

const char* const kChoose = "Hesaplamak İstediğinizi Seçiniz";

const OptionTabDesign kOptionTabs[] = {
    {0, "Frame1", kChoose, {"Label1", "Text1", "Label55"}, {"Label2", "Text2", "Label56"},
     {"Label3", "Text3", "Label57"}, "", "DEĞERLERİ GİRİNİZ..."},
    {1, "Frame2", kChoose, {"Label4", "Text4", "Label58", "Image7", nullptr, "H"},
     {"Label5", "Text5", "Label59", nullptr, "Şebeke Frekansını Giriniz", "Hz"},
     {"Label6", "Text6", "Label60", "Image8", nullptr, "H"}, "50", "DEĞERLERİ GİRİNİZ..."},
    {2, "Frame3", kChoose, {"Label7", "Text7", "Label62", "Image9", nullptr, "F"},
     {"Label8", "Text8", "Label61", nullptr, "Şebeke Frekansını Giriniz", "Hz"},
     {"Label9", "Text9", "Label63", "Image10", nullptr, "F"}, "50", "DEĞERLERİ GİRİNİZ..."},
    {3, "Frame4", kChoose, {"Label10", "Text10", "Label76"}, {"Label11", "Text11", "Label77"},
     {"Label12", "Text12", "Label83"}, "", "DEĞERLERİ GİRİNİZ..."},
    {4, "Frame5", "Bildiğiniz Değerleri Seçiniz", {"Label13", "Text13", "Label85"}, {"Label14", "Text14", "Label86"},
     {"Label15", "Text15", "Label84", nullptr, "Kondansatörün Depo Ettiği Enerji", "Jül ( W / s)"}, "",
     "DEĞERLERİ GİRİNİZ..."},
    {5, "Frame7", kChoose, {"Label22", "Text22", "Label87"}, {"Label23", "Text23", "Label88"},
     {"Label24", "Text24", "Label89"}, "", "DEĞERLERİ GİRİNİZ..."},
    {6, "Frame6", kChoose, {"Label19", "Text19", "Label90"}, {"Label20", "Text20", "Label91"},
     {"Label21", "Text21", "Label92"}, "", "DEĞERLERİ GİRİNİZ..."},
    {7, nullptr, nullptr, {"Label16", "Text16", "Label94", nullptr, "Bobinin Endüktansını Giriniz", "H"},
     {"Label17", "Text17", "Label95", nullptr, "Bobinden Geçen Akımı Giriniz", "A"},
     {"Label18", "Text18", "Label93", nullptr, "Bobinde Depo Edilen Enerji", "Jül ( W / s)"}, "",
     "DEĞERLERİ GİRİNİZ..."},
    {8, "Frame8", kChoose, {"Label25", "Text25", "Label96"}, {}, {"Label26", "Text26", "Label97"}, "",
     "DEĞERİ GİRİNİZ..."},
    {12, "Frame9", "Hesaplama Seçeneğini Seçiniz", {"Label49", "Text46", "Label50"},
     {"Label52", "Text47", "Label51", nullptr, "İletkendeki Tel Sayısını Giriniz", "Adet"},
     {"Label54", "Text48", "Label53"}, "", "DEĞERLERİ GİRİNİZ..."},
};

// --- The drawings -----------------------------------------------------------

void begin(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setFont(ui::arialFont(8, true));
}

// A zig-zag resistor from a to b (horizontal or vertical).
void resistor(QPainter& p, QPointF a, QPointF b, const QString& name) {
    const QPointF d = (b - a) / 8;
    const QPointF n(-d.y() * 0.8, d.x() * 0.8);
    QPainterPath path(a);
    path.lineTo(a + d);
    for (int i = 1; i < 7; ++i)
        path.lineTo(a + d * (i + 0.5) + (i % 2 ? n : -n));
    path.lineTo(b - d);
    path.lineTo(b);
    p.drawPath(path);
    p.drawText(QRectF((a + b) / 2 + QPointF(-6, -24), QSizeF(30, 16)), name);
}

// A coil of four turns from a (top) to b (bottom).
void coil(QPainter& p, QPointF a, QPointF b, const QString& name) {
    const double step = (b.y() - a.y()) / 4;
    for (int i = 0; i < 4; ++i)
        p.drawArc(QRectF(a.x() - step / 2, a.y() + i * step, step, step), 90 * 16, -180 * 16);
    p.drawText(QRectF(a.x() + step / 2 + 6, (a.y() + b.y()) / 2 - 8, 30, 16), name);
}

// A capacitor across the vertical line a (top) to b (bottom).
void capacitor(QPainter& p, QPointF a, QPointF b, const QString& name) {
    const QPointF m = (a + b) / 2;
    p.drawLine(a, m - QPointF(0, 4));
    p.drawLine(m + QPointF(0, 4), b);
    p.drawLine(m + QPointF(-12, -4), m + QPointF(12, -4));
    p.drawLine(m + QPointF(-12, 4), m + QPointF(12, 4));
    p.drawText(QRectF(m.x() + 16, m.y() - 8, 30, 16), name);
}

// Source, two-way switch "a"/"b", series resistor and the element under
// test: the circuit drawings of the two direct-current tabs.
QPixmap switchedCircuit(bool withCoil) {
    QPixmap pm(220, 110);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    begin(p);
    const double top = 22, bottom = 98, left = 22, right = 196;
    // Battery on the left.
    p.drawLine(QPointF(left, top), QPointF(left, 52));
    p.drawLine(QPointF(left - 12, 52), QPointF(left + 12, 52));
    p.drawLine(QPointF(left - 6, 60), QPointF(left + 6, 60));
    p.drawLine(QPointF(left, 60), QPointF(left, bottom));
    p.drawText(QRectF(left + 10, 48, 20, 16), QStringLiteral("V"));
    // Switch: the contact "a" leads to the source, "b" to the return line.
    const QPointF a(left + 48, top), b(left + 48, top + 24), pivot(left + 86, top);
    p.drawLine(QPointF(left, top), a);
    p.drawEllipse(a, 2.5, 2.5);
    p.drawEllipse(b, 2.5, 2.5);
    p.drawEllipse(pivot, 2.5, 2.5);
    p.drawLine(pivot, a + QPointF(4, -6));
    p.drawLine(b, QPointF(b.x(), bottom));
    p.drawText(QRectF(a.x() - 12, a.y() - 18, 12, 14), QStringLiteral("a"));
    p.drawText(QRectF(b.x() - 14, b.y() - 4, 12, 14), QStringLiteral("b"));
    // Resistor, then the coil or the capacitor down to the return line.
    resistor(p, pivot, QPointF(right - 20, top), QStringLiteral("R"));
    p.drawLine(QPointF(right - 20, top), QPointF(right, top));
    if (withCoil)
        coil(p, QPointF(right, top), QPointF(right, bottom), QStringLiteral("L"));
    else
        capacitor(p, QPointF(right, top), QPointF(right, bottom), QStringLiteral("C"));
    p.drawLine(QPointF(left, bottom), QPointF(right, bottom));
    return pm;
}

QPixmap plateCapacitor() {
    QPixmap pm(230, 150);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    begin(p);
    // Side view: two plates of area S, the dielectric between them.
    const QRectF upper(40, 34, 140, 10), lower(40, 104, 140, 10);
    p.setBrush(QColor(225, 225, 160));
    p.drawRect(QRectF(40, 44, 140, 60));
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(upper);
    p.drawRect(lower);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(110, 34), QPointF(110, 6));
    p.drawLine(QPointF(110, 114), QPointF(110, 144));
    p.drawText(QRectF(46, 14, 60, 18), QStringLiteral("S"));
    p.drawText(QRectF(40, 64, 140, 20), Qt::AlignCenter, QStringLiteral("ε"));
    // The distance between the plates.
    const double x = 200;
    p.drawLine(QPointF(x, 44), QPointF(x, 104));
    for (double y : {44.0, 104.0}) {
        const double dir = y < 70 ? 6 : -6;
        p.drawLine(QPointF(x - 4, y + dir), QPointF(x, y));
        p.drawLine(QPointF(x + 4, y + dir), QPointF(x, y));
    }
    p.drawText(QRectF(x + 6, 66, 20, 16), QStringLiteral("d"));
    return pm;
}

QPixmap strandedConductor() {
    QPixmap pm(170, 110);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    begin(p);
    const QPointF c(60, 55);
    const double r = 14;
    p.drawEllipse(c, 3 * r + 4, 3 * r + 4);
    p.setBrush(QColor(205, 127, 50));
    p.drawEllipse(c, r, r);
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        p.drawEllipse(c + QPointF(2 * r * std::cos(a), 2 * r * std::sin(a)), r, r);
    }
    p.setBrush(Qt::NoBrush);
    // The diameter of one strand, led out to its mark.
    const QPointF s = c + QPointF(2 * r, 0);
    p.drawLine(s - QPointF(r, 0), QPointF(150, s.y()));
    p.drawText(QRectF(140, s.y() - 18, 20, 16), QStringLiteral("d"));
    return pm;
}

QLabel* picture(ui::Form* f, const char* name, const QPixmap& pm, int left, int top, QWidget* parent) {
    auto* l = f->add<QLabel>(name, left, top, ui::toTwips(pm.width()), ui::toTwips(pm.height()), parent);
    l->setPixmap(pm);
    return l;
}

} // namespace

Form25::Form25()
    : ui::Form(QStringLiteral("Form25"), QStringLiteral("Elektrikte Kullanılan Yardımcı Hesaplamalar"), 12390, 5100) {
    buildMenus();
    SSTab1 = tabs("SSTab1", 120, 120, 12160, 4215);
    SSTab1->setTabsInRows();
    for (const TabRow& t : kTabs)
        SSTab1->addPage(QString::fromUtf8(t.caption));
    // Controls on a page start below the rows of tab captions.
    const int top = ui::toTwips(SSTab1->pageOffset().y()) + 75;
    buildOptionTabs(top);
    buildPlateTab(SSTab1->page(9), top);
    buildCoilTab(SSTab1->page(10), top);
    buildCapacitorTab(SSTab1->page(11), top);

    Command4 = button("Command4", QStringLiteral("Ana Menüye Dön"), 9500, 4440, 2655, 495);
    Command31 = button("Command31", QStringLiteral("Bu Bölümü Kapat"), 9500, 4440, 2655, 495);
    connect(Command4, &QPushButton::clicked, this, &Form25::Command4_Click);
    connect(Command31, &QPushButton::clicked, this, &Form25::Command31_Click);
    setTwoModeButtons(Command4, Command31);

    QList<ui::TabButtons> pairs;
    for (int i = 0; i < int(std::size(kTabs)); ++i)
        pairs.append({i, findChild<QPushButton*>(QString::fromLatin1(kTabs[i].calculate)),
                      findChild<QPushButton*>(QString::fromLatin1(kTabs[i].clear))});
    ui::DefaultButtonPerTab(this, SSTab1, pairs);
    setDefaultButton(Command1);
    setCancelButton(Command2);
}

Form25::Field Form25::field(QWidget* page, const char* label, const char* text, const char* unit, int left, int top,
                            int labelWidth, int boxWidth, bool result, const char* ohm, int labelHeight) {
    Field f;
    f.caption = this->label(label, QString(), left, top, labelWidth, labelHeight, page);
    const int boxTop = top + labelHeight;
    f.box = result ? resultBox(text, left, boxTop, boxWidth, kBoxHeight, page)
                   : textBox(text, left, boxTop, boxWidth, kBoxHeight, page);
    if (!result)
        ui::NumericKeyFilter(f.box);
    if (unit)
        f.unit = this->label(unit, QString(), left + boxWidth + 75, boxTop + 45, 1500, 240, page);
    if (ohm) {
        f.ohm = ui::OhmSign(this, ohm, left + boxWidth + 75, boxTop + 30, page);
        f.ohm->setVisible(!unit);
    }
    return f;
}

void Form25::buildOptionTabs(int top) {
    const auto& rows = aux::OptionRows();
    const int fieldLeft = 4500, labelWidth = 4400, boxWidth = 2700, buttonLeft = 9120;
    for (const OptionTabDesign& d : kOptionTabs) {
        QWidget* page = SSTab1->page(d.tab);
        OptionTab t;
        t.tab = d.tab;
        t.message = QString::fromUtf8(d.message);
        t.secondDefault = QString::fromUtf8(d.secondDefault);

        int left = kLeft;
        if (d.frame) {
            int n = 0;
            for (const auto& r : rows)
                n += r.tab == d.tab;
            auto* frame = this->frame(d.frame, QString::fromUtf8(d.frameCaption), kLeft, top, 4020, 420 + n * 390, page);
            int k = 0;
            for (const auto& r : rows) {
                if (r.tab != d.tab)
                    continue;
                QRadioButton* o = option(r.option, QString::fromUtf8(r.text), 150, 330 + k++ * 390, 3780, 300, frame);
                t.options.emplace_back(o, &r);
            }
            left = fieldLeft;
        } else {
            t.fixed = &aux::CoilEnergy;
            left = kLeft;
        }

        auto make = [&](const FieldDesign& fd, int row, bool result) {
            Field f = field(page, fd.label, fd.text, fd.unit, left, top + row * kRowPitch, labelWidth, boxWidth,
                            result, fd.ohm);
            if (fd.caption)
                f.caption->setText(QString::fromUtf8(fd.caption));
            if (fd.unitText)
                f.unit->setText(QString::fromUtf8(fd.unitText));
            return f;
        };
        t.first = make(d.first, 0, false);
        int row = 1;
        if (d.second.text) {
            t.second = make(d.second, row++, false);
            t.second.box->setText(t.secondDefault);
        }
        t.result = make(d.result, row, true);

        const TabRow& tr = kTabs[d.tab];
        const int bl = d.frame ? buttonLeft : fieldLeft + 300;
        t.calculate = button(tr.calculate, QStringLiteral("Hesapla"), bl, top + 240, 2400, kButtonHeight, page);
        t.clear = button(tr.clear, QStringLiteral("Temizle"), bl, top + 240 + 660, 2400, kButtonHeight, page);
        optionTabs_.push_back(std::move(t));
    }
    Image4 = picture(this, "Image4", strandedConductor(), kLeft + 900, top + 1380, SSTab1->page(12));

    // Pointers stay valid: the vector is complete.
    for (OptionTab& t : optionTabs_) {
        connect(t.calculate, &QPushButton::clicked, this, [this, &t] { calculateOptionTab(t); });
        connect(t.clear, &QPushButton::clicked, this, [this, &t] { clearOptionTab(t); });
        for (auto& [o, r] : t.options)
            connect(o, &QRadioButton::toggled, this, [this, &t, r = r](bool on) {
                if (!on)
                    return;
                applyLook(t.first, r->first);
                applyLook(t.second, r->second);
                applyLook(t.result, r->result);
            });
    }

    auto child = [this](auto*& member, const char* name) {
        member = findChild<std::remove_reference_t<decltype(member)>>(QString::fromUtf8(name));
    };
#define K_CHILD(n) child(n, #n)
    K_CHILD(Frame1); K_CHILD(Frame2); K_CHILD(Frame3); K_CHILD(Frame4); K_CHILD(Frame5); K_CHILD(Frame6);
    K_CHILD(Frame7); K_CHILD(Frame8); K_CHILD(Frame9);
    K_CHILD(Option1); K_CHILD(Option2); K_CHILD(Option3); K_CHILD(Option4); K_CHILD(Option5); K_CHILD(Option6);
    K_CHILD(Option7); K_CHILD(Option8); K_CHILD(Option9); K_CHILD(Option10); K_CHILD(Option11);
    K_CHILD(Option12); K_CHILD(Option13); K_CHILD(Option14); K_CHILD(Option15); K_CHILD(Option16);
    K_CHILD(Option17); K_CHILD(Option18); K_CHILD(Option19); K_CHILD(Option20); K_CHILD(Option21);
    K_CHILD(Option22); K_CHILD(Option23);
    K_CHILD(Text1); K_CHILD(Text2); K_CHILD(Text3); K_CHILD(Text4); K_CHILD(Text5); K_CHILD(Text6);
    K_CHILD(Text7); K_CHILD(Text8); K_CHILD(Text9); K_CHILD(Text10); K_CHILD(Text11); K_CHILD(Text12);
    K_CHILD(Text13); K_CHILD(Text14); K_CHILD(Text15); K_CHILD(Text16); K_CHILD(Text17); K_CHILD(Text18);
    K_CHILD(Text19); K_CHILD(Text20); K_CHILD(Text21); K_CHILD(Text22); K_CHILD(Text23); K_CHILD(Text24);
    K_CHILD(Text25); K_CHILD(Text26); K_CHILD(Text46); K_CHILD(Text47); K_CHILD(Text48);
    K_CHILD(Label1); K_CHILD(Label2); K_CHILD(Label3); K_CHILD(Label4); K_CHILD(Label5); K_CHILD(Label6);
    K_CHILD(Label7); K_CHILD(Label8); K_CHILD(Label9); K_CHILD(Label10); K_CHILD(Label11); K_CHILD(Label12);
    K_CHILD(Label13); K_CHILD(Label14); K_CHILD(Label15); K_CHILD(Label16); K_CHILD(Label17);
    K_CHILD(Label18); K_CHILD(Label19); K_CHILD(Label20); K_CHILD(Label21); K_CHILD(Label22);
    K_CHILD(Label23); K_CHILD(Label24); K_CHILD(Label25); K_CHILD(Label26); K_CHILD(Label49);
    K_CHILD(Label52); K_CHILD(Label54);
    K_CHILD(Label50); K_CHILD(Label51); K_CHILD(Label53); K_CHILD(Label55); K_CHILD(Label56);
    K_CHILD(Label57); K_CHILD(Label58); K_CHILD(Label59); K_CHILD(Label60); K_CHILD(Label61);
    K_CHILD(Label62); K_CHILD(Label63); K_CHILD(Label76); K_CHILD(Label77); K_CHILD(Label83);
    K_CHILD(Label84); K_CHILD(Label85); K_CHILD(Label86); K_CHILD(Label87); K_CHILD(Label88);
    K_CHILD(Label89); K_CHILD(Label90); K_CHILD(Label91); K_CHILD(Label92); K_CHILD(Label93);
    K_CHILD(Label94); K_CHILD(Label95); K_CHILD(Label96); K_CHILD(Label97);
    K_CHILD(Image7); K_CHILD(Image8); K_CHILD(Image9); K_CHILD(Image10);
    K_CHILD(Command1); K_CHILD(Command2); K_CHILD(Command6); K_CHILD(Command7); K_CHILD(Command9);
    K_CHILD(Command11); K_CHILD(Command12); K_CHILD(Command13); K_CHILD(Command15); K_CHILD(Command16);
    K_CHILD(Command3); K_CHILD(Command5); K_CHILD(Command27); K_CHILD(Command28); K_CHILD(Command23);
    K_CHILD(Command24); K_CHILD(Command8); K_CHILD(Command10); K_CHILD(Command22); K_CHILD(Command25);
#undef K_CHILD
}

// One box of a column: the names of its caption, box, unit mark and ohm-sign
// picture, their texts, and the members that keep them.
struct Form25::ColumnBox {
    const char* label;
    const char* text;
    const char* unit;
    const char* ohm;
    const char* caption;
    const char* unitText;
    ui::Label* Form25::*labelMember;
    QLineEdit* Form25::*boxMember;
    ui::Label* Form25::*unitMember;
    QLabel* Form25::*ohmMember;
};

void Form25::column(QWidget* page, const std::vector<ColumnBox>& boxes, int left, int top, int pitch,
                    int labelWidth, int boxWidth, int labelHeight, bool result) {
    for (const ColumnBox& c : boxes) {
        Field f = field(page, c.label, c.text, c.unit, left, top, labelWidth, boxWidth, result, c.ohm, labelHeight);
        f.caption->setText(QString::fromUtf8(c.caption));
        this->*c.labelMember = f.caption;
        this->*c.boxMember = f.box;
        if (c.unitMember) {
            f.unit->setText(QString::fromUtf8(c.unitText));
            this->*c.unitMember = f.unit;
        }
        if (c.ohmMember)
            this->*c.ohmMember = f.ohm;
        top += pitch;
    }
}

void Form25::buildPlateTab(QWidget* page, int top) {
    const int labelWidth = 4800, boxWidth = 2700;
    column(page,
           {{"Label27", "Text27", "Label64", nullptr, "Kondansatör Plakalarının Yüzeyi", "m²", &Form25::Label27,
             &Form25::Text27, &Form25::Label64, nullptr},
            {"Label28", "Text28", "Label65", nullptr, "Kondansatör Plakaları Arasındaki Mesafe", "m", &Form25::Label28,
             &Form25::Text28, &Form25::Label65, nullptr}},
           kLeft, top, kRowPitch, labelWidth, boxWidth, 240, false);

    Label29 = label("Label29", QStringLiteral("Kondansatörde Kullanılan Dielektrik Maddeyi Seçiniz"), kLeft,
                    top + 2 * kRowPitch, labelWidth, 240, page);
    Combo1 = combo("Combo1", kLeft, top + 2 * kRowPitch + 240, boxWidth, 315, page);
    for (const aux::Dielectric& d : aux::DielectricPermittivityTable())
        Combo1->addItem(QString::fromUtf8(d.name));
    Combo1->setPlaceholderText(QStringLiteral("Dielektrik Maddeyi Seçiniz"));

    column(page,
           {{"Label30", "Text29", "Label66", nullptr, "Kondansatörün Kapasitesi", "F", &Form25::Label30,
             &Form25::Text29, &Form25::Label66, nullptr}},
           kLeft, top + 3 * kRowPitch + 120, kRowPitch, labelWidth, boxWidth, 240, true);

    Command14 = button("Command14", QStringLiteral("HESAPLA"), 5400, top + 240, 2400, kButtonHeight, page);
    Command17 = button("Command17", QStringLiteral("Temizle"), 5400, top + 240 + 660, 2400, kButtonHeight, page);
    connect(Command14, &QPushButton::clicked, this, &Form25::Command14_Click);
    connect(Command17, &QPushButton::clicked, this, &Form25::Command17_Click);
    Image1 = picture(this, "Image1", plateCapacitor(), 8280, top + 120, page);
}

// The coil and the capacitor on a direct voltage: inputs on the left,
// results in the middle, heading, circuit drawing and buttons on the right.
struct Form25::DcTab {
    const char* heading;
    const char* headingText;
    ui::Label* Form25::*headingMember;
    std::vector<ColumnBox> inputs, outputs;
    int inputLabelWidth, outputLeft, outputLabelWidth, outputPitch, outputLabelHeight;
    bool coil;
    const char* image;
    QLabel* Form25::*imageMember;
    const char *calculate, *clear;
    ui::CommandButton* Form25::*calculateMember;
    ui::CommandButton* Form25::*clearMember;
    void (Form25::*onCalculate)();
    void (Form25::*onClear)();
};

void Form25::buildDcTab(QWidget* page, int top, const DcTab& d) {
    const int side = 8640;
    this->*d.headingMember = label(d.heading, QString::fromUtf8(d.headingText), side, top, 3300, 480, page);
    column(page, d.inputs, kLeft, top, kRowPitch, d.inputLabelWidth, 2100, 240, false);
    column(page, d.outputs, d.outputLeft, top, d.outputPitch, d.outputLabelWidth, 2700, d.outputLabelHeight, true);
    this->*d.imageMember = picture(this, d.image, switchedCircuit(d.coil), side, top + 540, page);
    auto* calculate = button(d.calculate, QStringLiteral("Hesapla"), side, top + 2280, 1560, kButtonHeight, page);
    auto* clear = button(d.clear, QStringLiteral("Temizle"), side + 1680, top + 2280, 1560, kButtonHeight, page);
    connect(calculate, &QPushButton::clicked, this, d.onCalculate);
    connect(clear, &QPushButton::clicked, this, d.onClear);
    this->*d.calculateMember = calculate;
    this->*d.clearMember = clear;
}

void Form25::buildCoilTab(QWidget* page, int top) {
    const DcTab d{
        "Label31", "Doğru Akım Devresinde Bobinli Devrede Akımın Yükselişi ve Azalışı", &Form25::Label31,
        {{"Label32", "Text30", "Label67", nullptr, "Bobine Uygulanan Gerilimi Giriniz", "V", &Form25::Label32,
          &Form25::Text30, &Form25::Label67, nullptr},
         {"Label33", "Text31", "Label68", nullptr, "Bobinin Endüktansını Giriniz", "H", &Form25::Label33,
          &Form25::Text31, &Form25::Label68, nullptr},
         {"Label34", "Text32", nullptr, "Image5", "Bobinin Direncini Giriniz", nullptr, &Form25::Label34,
          &Form25::Text32, nullptr, &Form25::Image5},
         {"Label35", "Text33", "Label70", nullptr, "Zamanı Giriniz", "s", &Form25::Label35, &Form25::Text33,
          &Form25::Label70, nullptr}},
        {{"Label36", "Text34", "Label71", nullptr,
          "Anahtar \"a\" Konumuna Alındığı Andan İtibaren Akımın Yükseldiği Değer", "A", &Form25::Label36,
          &Form25::Text34, &Form25::Label71, nullptr},
         {"Label37", "Text35", "Label72", nullptr,
          "Anahtar \"b\" Konumuna Alındığı Andan İtibaren Akımın Azaldığı Değer", "A", &Form25::Label37,
          &Form25::Text35, &Form25::Label72, nullptr},
         {"Label38", "Text36", "Label73", nullptr, "Devrenin Zaman Sabitesi", "s", &Form25::Label38, &Form25::Text36,
          &Form25::Label73, nullptr}},
        3600, 3960, 4440, 840, 480, true, "Image2", &Form25::Image2, "Command18", "Command19", &Form25::Command18,
        &Form25::Command19, &Form25::Command18_Click, &Form25::Command19_Click};
    buildDcTab(page, top, d);
    Text33->setText(QStringLiteral("1"));
}

void Form25::buildCapacitorTab(QWidget* page, int top) {
    const DcTab d{
        "Label39", "Doğru Akımda Kondansatörün Şarjı ve DeŞarjı", &Form25::Label39,
        {{"Label40", "Text37", "Label74", nullptr, "Kondansatöre Uygulanan Gerilimi Giriniz", "V", &Form25::Label40,
          &Form25::Text37, &Form25::Label74, nullptr},
         {"Label41", "Text38", "Label75", nullptr, "Kondansatörün Kapasitesini Giriniz", "F", &Form25::Label41,
          &Form25::Text38, &Form25::Label75, nullptr},
         {"Label42", "Text39", nullptr, "Image6", "Devrenin Direncini Giriniz", nullptr, &Form25::Label42,
          &Form25::Text39, nullptr, &Form25::Image6},
         {"Label43", "Text40", "Label69", nullptr, "Zamanı Giriniz", "s", &Form25::Label43, &Form25::Text40,
          &Form25::Label69, nullptr}},
        {{"Label44", "Text41", "Label78", nullptr, "Kondansatörün Şarj Olduğu Andaki Gerilimi", "V", &Form25::Label44,
          &Form25::Text41, &Form25::Label78, nullptr},
         {"Label45", "Text42", "Label79", nullptr, "Kondansatörün DeŞarj Olduğu Andaki Gerilim", "V",
          &Form25::Label45, &Form25::Text42, &Form25::Label79, nullptr},
         {"Label46", "Text43", "Label80", nullptr, "Kondansatörün Şarj Olduğu Andaki Akımı", "A", &Form25::Label46,
          &Form25::Text43, &Form25::Label80, nullptr},
         {"Label47", "Text44", "Label81", nullptr, "Kondansatörün DeŞarj Olduğu Andaki Akımı", "A", &Form25::Label47,
          &Form25::Text44, &Form25::Label81, nullptr},
         {"Label48", "Text45", "Label82", nullptr, "Devrenin Zaman Sabitesi", "s", &Form25::Label48, &Form25::Text45,
          &Form25::Label82, nullptr}},
        3900, 4260, 4200, 570, 225, false, "Image3", &Form25::Image3, "Command20", "Command21", &Form25::Command20,
        &Form25::Command21, &Form25::Command20_Click, &Form25::Command21_Click};
    buildDcTab(page, top, d);
    Text40->setText(QStringLiteral("1"));
}

void Form25::buildMenus() {
    asaddfsfds = addMenu("asaddfsfds", QStringLiteral("Elektrik ve Elektronik Kavramlar Arası Dönüşümü Aç"));
    qwrfdsf = addMenu("qwrfdsf", QStringLiteral("Birimler Arası Çevirimi Aç"));
    pekjöıd = addMenu("pekjöıd", QStringLiteral("Ek Hesaplamalar"));

    struct Link {
        QAction** member;
        QMenu* menu;
        const char* name;
        const char* caption;
        const char* target;
        int tab;
    };
    const Link links[] = {
        {&mn_direnc, asaddfsfds, "mn_direnc", "Direncin As ve Üs Katları Arası Dönüşümü Bölümünü Aç", "Form10", 0},
        {&mn_kondansator, asaddfsfds, "mn_kondansator", "Kondansatörün As ve Üs Katları Arası Dönüşümü Bölümünü Aç",
         "Form10", 1},
        {&mn_bobin, asaddfsfds, "mn_bobin", "Bobinin As ve Üs Katları Arası Dönüşümü Bölümünü Aç", "Form10", 2},
        {&mn_akım, asaddfsfds, "mn_akım", "Akımın As ve Üs Katları Arası Dönüşümü Bölümünü Aç", "Form10", 3},
        {&mn_gerilim, asaddfsfds, "mn_gerilim", "Gerilimin As ve Üs Katları Arası Dönüşümü Bölümünü Aç", "Form10", 4},
        {&mn_uzunluk, qwrfdsf, "mn_uzunluk", "Uzunluk Ölçümleri Çevirisini Aç", "Form12", 0},
        {&mn_alan, qwrfdsf, "mn_alan", "Alan Ölçümleri Çevirisini Aç", "Form12", 1},
    };
    for (const Link& l : links) {
        *l.member = addItem(l.menu, l.name, QString::fromUtf8(l.caption));
        const QString target = QString::fromLatin1(l.target);
        // A converter not built into the program leaves its items disabled.
        (*l.member)->setEnabled(ui::Registry::has(target));
        ui::ConnectCompanionOpener(*l.member, target, l.tab);
    }

    mn_BoİletTer = addItem(pekjöıd, "mn_BoİletTer", QStringLiteral("Bobinin İletkenliği-Süseptans(Bobinin Direncinin Tersi)"));
    mn_EndBul = addItem(pekjöıd, "mn_EndBul",
                        QStringLiteral("Bobinin Süseptansını Biliyorum Bobinin Endüktif Reaktansını Bulacağım"));
    mn_KesitHesap = addItem(pekjöıd, "mn_KesitHesap", QStringLiteral("İletkenin Kesitini Hesaplama"));
    mn_CapHesap = addItem(pekjöıd, "mn_CapHesap", QStringLiteral("İletken Kesitini İletkenin Çapına Dönüştürme"));
    mn_Anten = addItem(pekjöıd, "mn_Anten", QStringLiteral("Anten Boyu Hesabının Çeyreği ve Radyatör Boyu "));
    connect(mn_BoİletTer, &QAction::triggered, this, &Form25::mn_BoİletTer_Click);
    connect(mn_EndBul, &QAction::triggered, this, &Form25::mn_EndBul_Click);
    connect(mn_KesitHesap, &QAction::triggered, this, &Form25::mn_KesitHesap_Click);
    connect(mn_CapHesap, &QAction::triggered, this, &Form25::mn_CapHesap_Click);
    connect(mn_Anten, &QAction::triggered, this, &Form25::mn_Anten_Click);
}

void Form25::Form_Load() {
    Combo1->setCurrentIndex(0);
    for (QRadioButton* o : {Option1, Option4, Option6, Option8, Option11, Option14, Option17, Option20, Option22})
        o->setChecked(true);
    SSTab1->setCurrentIndex(0);
    const QString hz = QStringLiteral("Frekansın Hz Değerini Giriniz");
    Text5->setToolTip(hz);
    Text8->setToolTip(hz);
    Text15->setToolTip(QStringLiteral("Sonuç = Jül"));
    Text18->setToolTip(QStringLiteral("Sonuç = Jül"));
    Text16->setToolTip(QStringLiteral("Endüktansı Henri Cinsinden Giriniz"));
    Text17->setToolTip(QStringLiteral("Akımı Amper Cinsinden Giriniz"));
    Command4->setToolTip(QStringLiteral("Bu Bölümü Kapatır"));
    for (QPushButton* b : {Command10, Command19, Command2, Command7, Command17, Command11, Command13, Command16,
                           Command24, Command28, Command21, Command5})
        b->setToolTip(QStringLiteral("Hesabı Sil"));
    Text27->setToolTip(QStringLiteral("S'yi Metrekare Cinsinden Giriniz"));
    Text28->setToolTip(QStringLiteral("d'yi Metre Cinsinden Giriniz"));
    Text29->setToolTip(QStringLiteral("SONUÇ = FARAD"));
}

void Form25::applyLook(Field& f, const aux::BoxLook& look) {
    if (!f.box)
        return;
    if (look.caption)
        ui::setIfChanged(f.caption, QString::fromUtf8(look.caption));
    if (look.tooltip)
        f.box->setToolTip(QString::fromUtf8(look.tooltip));
    if (!look.unit)
        return;
    const QString unit = QString::fromUtf8(look.unit);
    const bool ohm = unit == kOhm && f.ohm;
    if (!ohm)
        ui::setIfChanged(f.unit, unit);
    ui::setVisibleIfChanged(f.unit, !ohm);
    if (f.ohm)
        ui::setVisibleIfChanged(f.ohm, ohm);
}

void Form25::calculateOptionTab(OptionTab& t) {
    QList<QLineEdit*> required{t.first.box};
    if (t.second.box)
        required << t.second.box;
    ui::Calculate(required, t.message, [&] {
        auto compute = t.fixed;
        for (const auto& [o, r] : t.options)
            if (o->isChecked())
                compute = r->compute;
        if (!compute)
            return;
        const double first = ui::Num(t.first.box);
        const double second = t.second.box ? ui::Num(t.second.box) : 0;
        ui::setIfChanged(t.result.box, ui::Txt(compute(first, second)));
    });
}

void Form25::clearOptionTab(OptionTab& t) {
    t.first.box->clear();
    if (t.second.box)
        t.second.box->setText(t.secondDefault);
    t.result.box->clear();
}

void Form25::Command14_Click() {
    const int index = Combo1->currentIndex();
    const auto& table = aux::DielectricPermittivityTable();
    if (index < 0 || index >= int(table.size()))
        return;
    ui::Calculate({Text27, Text28}, QStringLiteral("DEĞERLERİ GİRİNİZ VE DİELEKTRİK MADDE CİNSİNİ SEÇİNİZ..."), [&] {
        ui::setIfChanged(Text29, ui::Txt(aux::PlateCapacitance(ui::Num(Text27), ui::Num(Text28),
                                                              table[size_t(index)].permittivity)));
    });
}

void Form25::Command17_Click() {
    Text27->clear();
    Text28->clear();
    Text29->clear();
    Combo1->setCurrentIndex(-1);
}

void Form25::Command18_Click() {
    ui::Calculate({Text30, Text31, Text32, Text33}, kValues, [&] {
        ui::setIfChanged(Text36, ui::Txt(aux::CoilTimeConstant(ui::Num(Text31), ui::Num(Text32))));
        ui::setIfChanged(Text34, ui::Txt(aux::CoilRisingCurrent(ui::Num(Text30), ui::Num(Text31), ui::Num(Text32),
                                                                ui::Num(Text33))));
        ui::setIfChanged(Text35, ui::Txt(aux::CoilDecayingCurrent(ui::Num(Text30), ui::Num(Text31), ui::Num(Text32),
                                                                  ui::Num(Text33))));
    });
}

void Form25::Command19_Click() {
    for (QLineEdit* b : {Text30, Text31, Text32, Text34, Text35, Text36})
        b->clear();
    Text33->setText(QStringLiteral("1"));
}

void Form25::Command20_Click() {
    ui::Calculate({Text37, Text38, Text39, Text40}, kValues, [&] {
        ui::setIfChanged(Text45, ui::Txt(aux::CapacitorTimeConstant(ui::Num(Text39), ui::Num(Text38))));
        // The later values use the time constant as it is shown.
        ui::setIfChanged(Text41, ui::Txt(aux::CapacitorChargingVoltage(ui::Num(Text37), ui::Num(Text45),
                                                                       ui::Num(Text40))));
        ui::setIfChanged(Text43, ui::Txt(aux::CapacitorChargingCurrent(ui::Num(Text37), ui::Num(Text39),
                                                                       ui::Num(Text45), ui::Num(Text40))));
        ui::setIfChanged(Text42, ui::Txt(aux::CapacitorDischargingVoltage(ui::Num(Text37), ui::Num(Text45),
                                                                          ui::Num(Text40))));
        ui::setIfChanged(Text44, ui::Txt(aux::CapacitorDischargingCurrent(ui::Num(Text37), ui::Num(Text39),
                                                                          ui::Num(Text45), ui::Num(Text40))));
    });
}

void Form25::Command21_Click() {
    for (QLineEdit* b : {Text37, Text38, Text39, Text41, Text42, Text43, Text44, Text45})
        b->clear();
    Text40->setText(QStringLiteral("1"));
}

void Form25::Command4_Click() { ui::ReturnToMainMenu(this, {QStringLiteral("Form10"), QStringLiteral("Form12")}); }

void Form25::Command31_Click() { ui::CloseCompanion(this); }

void Form25::mn_BoİletTer_Click() {
    ui::TryOrWarn(kValue, [] {
        const double b = aux::Reciprocal(ui::PromptForNumber(QStringLiteral("Endüktif Reaktans(Ohm) Giriniz(XL)")));
        ui::ShowResult(ui::q(aux::SusceptanceText(b)));
    });
}

void Form25::mn_EndBul_Click() {
    ui::TryOrWarn(kValue, [] {
        const double xl = aux::Reciprocal(ui::PromptForNumber(QStringLiteral("Bobinin Süseptansını Giriniz")));
        ui::ShowResult(ui::q(aux::CoilReactanceText(xl)));
    });
}

void Form25::mn_KesitHesap_Click() { ui::DiameterToSection(ui::KesitRow(korvalis::kPiShort)); }

void Form25::mn_CapHesap_Click() {
    ui::MenuCalcRow cap;
    cap.pi = korvalis::kPiShort;
    cap.resultText = QStringLiteral("Hesaplanan İletkenin Çapı %1 Milimetre(mm)'dir...");
    ui::SectionToDiameter(cap);
}

void Form25::mn_Anten_Click() {
    ui::TryOrWarn(kValue, [] {
        const auto lengths = aux::QuarterAntenna(ui::PromptForNumber(QStringLiteral("Hesaplanan Anten Boyunu (Metre) Giriniz")));
        ui::ShowResult(ui::q(aux::AntennaText(lengths)));
    });
}

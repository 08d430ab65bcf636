/*
 * Builds the main menu window from two tables: kButtons places the buttons and kMenus fills the
 * menu bar, each row naming the section it opens. Both route through openFrom, which opens the
 * section and then applies any per-control adjustment. Form_Load shows a message and requests exit
 * when another copy is already running. Otherwise it adds the tray icon with its pop-up menu and
 * enables Timer1, which scrolls the credit strip, while a single-shot clock timer keeps the date
 * and time panels current. The close button and the pop-up's close item both pass through askExit
 * before requesting exit.
 */
#include "shell/Form1.h"

#include "codes/Form6.h"
#include "platform/app_exit.h"
#include "platform/settings_store.h"
#include "platform/single_instance.h"
#include "platform/tray_icon.h"
#include "ui/dialogs.h"
#include "shell/widgets/menu_presets.h"
#include "ui/navigation.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"
#include "ui/trig_boxes.h"

#include <QDateTime>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

// Registers Form1 under its name and marks it as the main menu at static initialisation; the bool
// is kept only so that SetMainMenu runs.
KORVALIS_REGISTER_FORM(Form1);
static const bool korvalis_main_menu = ui::SetMainMenu(QStringLiteral("Form1"));

CreditStrip::CreditStrip(QWidget* parent) : QWidget(parent) {
    // Paints its whole area itself, so a scroll step repaints nothing beneath.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The pixmap is the text's advance plus 2 pixels wide, transparent and drawn in the window-text
// colour. The text is not drawn again until the next setText.
void CreditStrip::setText(const QString& text) {
    text_ = text;
    // Rendered once: a scroll step only blits it.
    const QFontMetrics fm(font());
    QPixmap pm(fm.horizontalAdvance(text_) + 2, fm.height());
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(QPoint(0, 0), pm.size()), Qt::AlignLeft | Qt::AlignVCenter, text_);
    rendered_ = pm;
    update();
}

// Only the old and new text areas are repainted. For example, moving a 300-pixel pixmap from 100
// to 95 redraws x 95 to 399, the union of both.
void CreditStrip::setTextLeft(int px) {
    // A step that lands on the same pixel draws nothing.
    if (px == left_)
        return;
    const QRect before(left_, 0, rendered_.width(), height());
    left_ = px;
    // Drawn at once, like any animation step: a posted update would wake the
    // event loop a second time for every step of an idle main menu.
    repaint(before.united(QRect(left_, 0, rendered_.width(), height())));
}

// The opaque-paint attribute means nothing is cleared underneath, so the exposed rectangle is
// filled with the window colour before the pixmap is drawn over it.
void CreditStrip::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(e->rect(), palette().color(QPalette::Window));
    p.drawPixmap(left_, 0, rendered_);
}

namespace {

// One main-menu button: its object name, caption, geometry in the form's own units, and the
// section it opens, or nullptr for a button wired by hand.
struct ButtonRow {
    const char* name;
    const char* caption;
    int left, top, width, height;
    const char* target;
};

// Buttons in their tab order. A target not built into the program leaves its
// button disabled.
const ButtonRow kButtons[] = {
    {"Command1", "Direnç Kodları Okuma", 240, 480, 2535, 615, "Form2"},
    {"Command2", "Ohm ve Watt Kanunu", 3000, 480, 2535, 615, "Form9"},
    {"Command3", "Elektrik ve Elektronik'te Kullanılan Kavramlar Arası Dönüşüm", 5760, 480, 3615, 615, "Form10"},
    {"Command9", "Kondansatör Kodları Okuma", 240, 1200, 2535, 615, "Form2"},
    {"Command11", "Alçak Gerilim Hesaplamaları", 3000, 1200, 2535, 615, "Form23"},
    {"Command7", "Eş Değer Direnç , Bobin ve Kondansatör  Hesaplama ve Üçgen-Yıldız,Yıldız-Üçgen Dönüşümleri", 5760,
     1200, 3615, 855, "Form14"},
    {"Command14", "Bobin Hesaplamaları", 240, 1920, 2535, 615, "Form40"},
    {"Command10", "Orta Gerilim Hesaplamaları", 3000, 1920, 2535, 615, "Form40"},
    {"Command21", "Aydınlatma Hesaplama", 5760, 2160, 3615, 615, "Form49"},
    {"Command4", "Bir İletken'in Direncini Hesaplama", 240, 2640, 2535, 615, "Form11"},
    {"Command12", "Trifaze Jeneratör Hesaplama", 3000, 2640, 2535, 615, "Form34"},
    {"Command15", "Topraklama Hesaplama", 5760, 2880, 3615, 615, "Form36"},
    {"Command19", "İletkenlerin Direnç Değerlerinin Sıcaklıkla Değişimini Hesaplama ", 240, 3360, 2535, 855, "Form28"},
    {"Command5", "Kablo ve İletken Kesit Hesaplama", 3000, 3360, 2535, 615, "Form31"},
    {"Command18", "Kablolar İle İlgili Diğer Hesaplamalar", 5760, 3600, 3615, 615, "Form40"},
    {"Command17", "Şebeke Dağıtım Elemanları Hesaplamaları", 3000, 4080, 2535, 855, "Form40"},
    {"Command8", "Bara Hesaplama", 240, 4320, 2535, 615, "Form53"},
    {"Command13", "LED'e Bağlanacak Seri Direnç'i Hesaplama", 5760, 4320, 3615, 615, "Form15"},
    {"Command22", "Basit Elektrik Tüketim Hesaplama", 240, 5040, 2535, 615, "Form51"},
    {"Command20", "Kurulu Güç ve Talep Güç Hesaplama", 3000, 5040, 2535, 615, "Form44"},
    {"Command16", "Elektronik Elemanların Kataloğlarını İnternet'te Arama", 5760, 5040, 3615, 615, "Form20"},
    {"Command6", "KAPAT", 5760, 6000, 3615, 615, nullptr},
};

// An item row with submenu set goes into that submenu, which is created when first met; a row with
// no name is a separator.
struct MenuRow {
    const char* menu;     // a new top menu when set
    const char* submenu;  // a submenu of the current menu when set
    const char* name;     // nullptr: a separator
    const char* caption;
    const char* target;
};

// The table must start with a menu row, because items go into the last menu read. An empty target,
// as on the trigonometry item, calls mn_trigonometri_Click instead of opening a section.
const MenuRow kMenus[] = {
    {"mn_Direnc", nullptr, nullptr, "&Direnç Kodları", nullptr},
    {nullptr, nullptr, "mn_SMDdirenc", "SMD Direnç Okuma", "Form55"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, "4 Band Direnç", "mn_DörtBO", "4 Band Direnç Okuma", "Form5"},
    {nullptr, "4 Band Direnç", "mn_DörtDB", "4 Band Direnç Renkleri Bulma", "Form6"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, "5 Band Direnç", "mn_BesDO", "5 Band Direnç Okuma", "Form7"},
    {nullptr, "5 Band Direnç", "mn_BesDB", "5 Band Direnç Renkleri Bulma", "Form6"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, "6 Band Direnç", "mn_AltıDO", "6 Band Direnç Okuma", "Form26"},
    {nullptr, "6 Band Direnç", "mn_AltıDB", "6 Band Direnç Renkleri Bulma", "Form6"},
    {"mn_Kondansator", nullptr, nullptr, "&Kondansatör Kodları", nullptr},
    {nullptr, nullptr, "mn_KonRHO", "Rakam ve Harf Kodu Okuma ", "Form17"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, "mn_KonRO", "Renk Kodu Okuma", "Form18"},
    {"mn_Bobin", nullptr, nullptr, "&Bobin", nullptr},
    {nullptr, nullptr, "mn_BOBINRENK", "Bobin Renk Kodu Bölümü", "Form16"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, "mn_HAVALIBOBIN", "Hava Nüveli Bobin Hesaplama", "Form43"},
    {"mn_AlcakGerilim", nullptr, nullptr, "&Alçak Gerilim", nullptr},
    {nullptr, nullptr, "Mn_GUCAC", "Güçlerin Bir Birine Çevirilmesi", "Form30"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, "mn_AltGüc", "Alternatif Akımda Güç Hesaplanması", "Form21"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, "mn_GücKat", "Alternatif Akımda Endüktif Alıcının Güç Katsayısının Düzeltilmesi", "Form22"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, "mn_TesKom", "Komple Tesis Kompanzasyonu", "Form27"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, "mn_gerDüş", "Kablolu Elektrik Hatlarında Gerilim Düşümü", "Form24"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, "mn_havai", "Havai Elektrik Hatlarında Gerilim Düşümü", "Form32"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, "mn_AGKISADEVRE", "3 Fazlı AG Kısa Devre Hesaplaması", "Form39"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, "mn_ElkURET", "Elektrik Üretim Hesaplamaları", "Form47"},
    {"mn_OrtaGerilim", nullptr, nullptr, "&Orta Gerilim", nullptr},
    {nullptr, nullptr, "mn_OGGERD", "OG Gerilim Düşümü Hesaplama", "Form33"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, "mn_OGKISAD", "OG 3 Faz Kısa Devre Hesabı", "Form41"},
    {"mn_EkHesaplamalar", nullptr, nullptr, "&Ek Hesaplamalar", nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, "mn_sigorta", "Sigorta Değeri Hesaplama", "Form38"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, "mn_elekYard", "Elektrikte Kullanılan Yardımcı Hesaplamalar", "Form25"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, "mn_ENHSABIT", "Enerji Nakil Hattı Hesaplamaları", "Form50"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, "mn_AWGtoMetrik", "AWG Metrik Dönüşüm", "Form54"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, "mn_motor", "Motorlarda Yolverme Donanımları Seçim Bölümü", "Form46"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, "mn_trafo", "Transformatör Hesabı", "Form3"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, "mn_DirHesp", "Direnç İle ilgili Hesaplamalar", "Form8"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, "Mn_REZ", "Isıtıcı Rezıstans Hesaplama", "Form13"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, "mn_Çeviri", "Birim'ler Arası Çeviri", "Form12"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, "mn_trigonometri", "Açı Değerinden Trigonometrik Dönüşümler", ""},
    {"mn_HakkindaMenu", nullptr, nullptr, "&Hakkında", nullptr},
    {nullptr, nullptr, "mn_Hakkında", "&Hakkında", "Form19"},
};

} // namespace

// Buttons, menus and the status bar are built before the credit strip. Timer1 is created here, and
// Form_Load enables it after the single-instance check.
Form1::Form1() : ui::Form(QStringLiteral("Form1"), QStringLiteral("Korvalis-Ana Menü"), 9615, 7095) {
    setFont(ui::arialFont(8.25, true));
    buildButtons();
    buildMenus();
    buildStatusBar();
    Label5 = add<CreditStrip>("Label5", 0, 0, 9615, 255);
    Label5->setText(creditLine());
    Label5->setTextLeft(ui::tw(label5Left_));
    // The credit line moves three times 10 twips per 20 ms. The timer wakes
    // every 40 ms and makes two of those steps: the same speed with half the
    // wake-ups and drawings, which keeps an idle main menu cheap.
    Timer1 = new ui::PollingTimer(this, QStringLiteral("Timer1"), [this] {
        // Two passes of three 10-twip steps, then one drawing, give 60 twips per 40 ms, the same
        // as 30 twips per 20 ms.
        Timer1_Timer();
        Timer1_Timer();
        Label5->setTextLeft(ui::tw(label5Left_));
    }, false, 40);
}

Form1::~Form1() = default;

QString Form1::creditLine() { return QStringLiteral("Korvalis — Elektrik ve Elektronik Hesaplamaları"); }

// Creates every button from kButtons, then connects each one that has a target to openFrom under
// its own name. This lets openFrom tell apart buttons that open the same section, such as
// Command10, Command14, Command17 and Command18, which all open Form40.
void Form1::buildButtons() {
    for (const ButtonRow& r : kButtons) {
        ui::CommandButton* b = button(r.name, QString::fromUtf8(r.caption), r.left, r.top, r.width, r.height);
        // Only Command6 has no target; it is connected to Command6_Click below.
        if (!r.target)
            continue;
        const QString target = QString::fromLatin1(r.target);
        ui::RecordTarget(target, b);
        // A button whose section is not registered stays visible but disabled.
        b->setEnabled(ui::Registry::has(target));
        connect(b, &QPushButton::clicked, this,
                [this, name = QString::fromLatin1(r.name), target] { openFrom(name, target); });
    }
    // The named members are looked up after all buttons exist, by the object names the table gave
    // them.
    auto btn = [this](const char* n) { return control<ui::CommandButton>(QString::fromLatin1(n)); };
    Command1 = btn("Command1"); Command2 = btn("Command2"); Command3 = btn("Command3"); Command4 = btn("Command4");
    Command5 = btn("Command5"); Command6 = btn("Command6"); Command7 = btn("Command7"); Command8 = btn("Command8");
    Command9 = btn("Command9"); Command10 = btn("Command10"); Command11 = btn("Command11");
    Command12 = btn("Command12"); Command13 = btn("Command13"); Command14 = btn("Command14");
    Command15 = btn("Command15"); Command16 = btn("Command16"); Command17 = btn("Command17");
    Command18 = btn("Command18"); Command19 = btn("Command19"); Command20 = btn("Command20");
    Command21 = btn("Command21"); Command22 = btn("Command22");
    connect(Command6, &QPushButton::clicked, this, &Form1::Command6_Click);
    // A close asked by the desktop asks the exit question as "KAPAT" does.
    setLeavingButton(Command6);
}

void Form1::buildMenus() {
    QMenu* menu = nullptr;
    QMap<QString, QMenu*> submenus;
    for (const MenuRow& r : kMenus) {
        if (r.menu) {
            menu = addMenu(r.menu, QString::fromUtf8(r.caption));
            menu->setSeparatorsCollapsible(false);  // "Ek Hesaplamalar" opens with a separator
            // Submenu titles belong to one top menu: clearing the map keeps a title repeated under
            // another menu from reusing the old submenu.
            submenus.clear();
            continue;
        }
        QMenu* into = menu;
        if (r.submenu) {
            const QString title = QString::fromUtf8(r.submenu);
            // The first row naming a submenu creates it at that point in the menu, so its position
            // follows the table order.
            if (!submenus.contains(title))
                submenus[title] = menu->addMenu(title);
            into = submenus[title];
        }
        if (!r.name) {
            into->addSeparator();
            continue;
        }
        QAction* a = addItem(into, r.name, QString::fromUtf8(r.caption));
        const QString name = QString::fromUtf8(r.name);
        // Targets are ASCII and read as Latin-1. Names may hold Turkish letters and are read as
        // UTF-8, which openFrom's comparisons with names such as mn_DörtDB depend on.
        const QString target = QString::fromLatin1(r.target);
        if (target.isEmpty()) {
            connect(a, &QAction::triggered, this, &Form1::mn_trigonometri_Click);
            continue;
        }
        ui::RecordTarget(target, a);
        a->setEnabled(ui::Registry::has(target));
        // The item's own name goes to openFrom, so mn_DörtDB, mn_BesDB and mn_AltıDB, which all
        // open Form6, each get their band count.
        connect(a, &QAction::triggered, this, [this, name, target] { openFrom(name, target); });
    }

    // The icon's pop-up menu: never in the menu bar.
    smenü = new QMenu(QStringLiteral("Korvalis-MENÜ"), this);
    smenü->setObjectName(QStringLiteral("smenü"));
    ssim = addItem(smenü, "ssim", QStringLiteral("Hakkında"));
    QFont bold = smenü->font();
    bold.setBold(true);
    ssim->setFont(bold);
    // ssim is the default action, shown in bold, and is also the item the pop-up highlights when
    // Form_MouseMove opens it.
    smenü->setDefaultAction(ssim);
    smenü->addSeparator();
    // snor and ekran hide and show the main window; their click handlers enable one and disable
    // the other.
    snor = addItem(smenü, "snor", QStringLiteral("Ana Menüyü Simge Durumuna Getir"));
    ekran = addItem(smenü, "ekran", QStringLiteral("Ana Menüyü Bölümünü Ekrana Döndür"));
    smenü->addSeparator();
    mn_Kapat = addItem(smenü, "mn_Kapat", QStringLiteral("Programı KAPAT"));
    connect(ssim, &QAction::triggered, this, &Form1::ssim_Click);
    connect(snor, &QAction::triggered, this, &Form1::snor_Click);
    connect(ekran, &QAction::triggered, this, &Form1::ekran_Click);
    connect(mn_Kapat, &QAction::triggered, this, &Form1::mn_Kapat_Click);
}

// The bar is placed by hand at the bottom of the client area, 20 pixels high, using the client
// area's size at build time.
void Form1::buildStatusBar() {
    StatusBar1 = new QStatusBar(client());
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    const int h = 20;
    StatusBar1->setGeometry(0, client()->height() - h, client()->width(), h);
    auto panel = [this](const QString& text, const QString& tip, int stretch) {
        auto* l = new QLabel(text, StatusBar1);
        l->setToolTip(tip);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setFont(ui::arialFont(8.25, false));
        StatusBar1->addWidget(l, stretch);
        return l;
    };
    // The credit panel stretches; the other three take their content width, the NumLock panel at
    // least 60 pixels.
    panel(creditLine(), creditLine(), 1);
    panel(QString(), QStringLiteral("     NumLock Tuşu    "), 0)->setMinimumWidth(60);
    datePanel_ = panel(QString(), QStringLiteral("Tarih"), 0);
    timePanel_ = panel(QString(), QStringLiteral("Saat"), 0);
    datePanel_->setObjectName(QStringLiteral("StatusBar1_date"));
    timePanel_->setObjectName(QStringLiteral("StatusBar1_time"));
    clock_ = new QTimer(this);
    clock_->setSingleShot(true);
    connect(clock_, &QTimer::timeout, this, &Form1::updateClock);
    // The first call fills the panels at once and arms the single-shot timer for the next minute.
    updateClock();
}

void Form1::updateClock() {
    // The panels show minutes: wake once a minute, at its turn.
    const QDateTime now = QDateTime::currentDateTime();
    ui::setIfChanged(datePanel_, now.date().toString(QStringLiteral("dd.MM.yyyy")));
    ui::setIfChanged(timePanel_, now.time().toString(QStringLiteral("HH:mm")));
    // At 12:34:56.789 this waits 60000 − 56000 − 789 + 5 = 3216 ms, firing 5 ms after 12:35:00, so
    // the new minute is already current when read.
    clock_->start(60000 - now.time().second() * 1000 - now.time().msec() + 5);
}

void Form1::Form_Load() {
    Command6->setToolTip(QStringLiteral("Programı KAPAT'IR..."));
    // The instance object is kept as a member so it lives as long as the window.
    instance_ = std::make_unique<platform::SingleInstance>();
    if (!instance_->acquire()) {
        ui::MsgBox(QStringLiteral("Proğram Zaten Çalışıyor..."), ui::MsgIcon::Exclamation);
        // A second copy leaves before creating the tray icon or enabling Timer1.
        platform::RequestExit();
        return;
    }
    using namespace platform;
    trayIcon = new TrayIcon(this, QStringLiteral("KORVALİS"), smenü);
    // The icon's notifications arrive at Form_MouseMove as codes.
    connect(trayIcon, &TrayIcon::notification, this, &Form1::Form_MouseMove);
    trayIcon->show();
    // The run counter is raised only for the copy that passed the instance check.
    RaiseRunCounter();
    Timer1->setEnabled(true);
}

namespace {

// What the main menu sets in a category menu after opening it: the visible
// and hidden items, then the caption, so the menu looks the same whatever it
// showed before.
struct MenuPreset {
    // The object name of the main-menu control that opened the section.
    const char* control;
    const char* caption;
    // Object names inside the opened section, made visible or hidden.
    std::vector<const char*> shown, hidden;
};

// Command1 and Command9 both open Form2, and Command10, Command14, Command17 and Command18 all
// open Form40; these entries tell those openings apart by control name.
const MenuPreset kMenuPresets[] = {
    // Form2, the component-code menu.
    {"Command1", "Direnç Ana Menü",
     {"Command1", "Command2", "Command10", "Command13", "Image1", "Image2", "Image6", "Image7"},
     {"Command4", "Command5", "Command6", "Command7", "Command8", "Command9", "Command11", "Command12", "Image3",
      "Image4", "Image5", "Label1"}},
    {"Command9", "Kondansatör Kodları Okuma Ana Menü",
     {"Command8", "Command9", "Image4", "Image5"},
     {"Command1", "Command2", "Command4", "Command5", "Command6", "Command7", "Command10", "Command11", "Command12",
      "Command13", "Image1", "Image2", "Image3", "Image6", "Image7", "Label1"}},
    // Form40, the shared submenu: its caption is the pressed button's caption.
    {"Command10", "Orta Gerilim Hesaplamaları",
     {"Command1", "Command2"},
     {"Command4", "Command5", "Command6", "Command7", "Command8", "Command9", "Command10", "Command11", "Command12",
      "Command13"}},
    {"Command14", "Bobin Hesaplamaları",
     {"Command4", "Command5"},
     {"Command1", "Command2", "Command6", "Command7", "Command8", "Command9", "Command10", "Command11", "Command12",
      "Command13"}},
    {"Command17", "Şebeke Dağıtım Elemanları Hesaplamaları",
     {"Command6", "Command7", "Command8", "Command12", "Command13"},
     {"Command1", "Command2", "Command4", "Command5", "Command9", "Command10", "Command11"}},
    {"Command18", "Kablolar İle İlgili Diğer Hesaplamalar",
     {"Command9", "Command10", "Command11"},
     {"Command1", "Command2", "Command4", "Command5", "Command6", "Command7", "Command8", "Command12", "Command13"}},
};

} // namespace

// Opens the target as a section, then adjusts it by the control that opened it: a height for
// Command11, a band count for the three colour-finding items, and a preset for the buttons listed
// in kMenuPresets.
void Form1::openFrom(const QString& control, const QString& target) {
    ui::Form* opened = ui::OpenAsSection(this, target);
    if (control == QLatin1String("Command11")) {
        opened->setOuterHeightTwips(3450);
    } else if (control == QStringLiteral("mn_DörtDB")) {
        Form6::Preset(4);
    } else if (control == QStringLiteral("mn_BesDB")) {
        Form6::Preset(5);
    } else if (control == QStringLiteral("mn_AltıDB")) {
        Form6::Preset(6);
    }
    // Menu item names never equal a preset's control, so only main-menu buttons get presets. A
    // control matches at most one entry, as the entries' names all differ.
    for (const MenuPreset& p : kMenuPresets)
        if (control == QLatin1String(p.control))
            ui::ApplyConfiguration(opened, p.shown, p.hidden, QString::fromUtf8(p.caption));
}

// Makes three 10-twip steps per call, testing for the wrap after each step. From 9580 the steps
// give 9590, then 9600, which wraps to −2800, then −2790. The equality test catches the wrap only
// while the position stays a multiple of 10 below 9600.
void Form1::Timer1_Timer() {
    for (int pass = 0; pass < 3; ++pass) {
        label5Left_ += 10;
        if (label5Left_ == 9600)
            label5Left_ = -2800;
    }
}

// The trigonometry item opens the angle dialog directly instead of a section.
void Form1::mn_trigonometri_Click() { ui::AngleToTrig(ui::AngleDialog::Plain); }

// Code 515 opens the about section, like the pop-up's default item. Code 516 pops the menu at the
// cursor with ssim active. Other codes do nothing.
void Form1::Form_MouseMove(int code) {
    if (code == 515)
        ssim_Click();
    else if (code == 516 && !smenü->isVisible())  // the icon may have opened it already
        smenü->popup(QCursor::pos(), ssim);
}

// Opens Form19, the same section as the Hakkında menu item.
void Form1::ssim_Click() { ui::OpenAsSection(this, QStringLiteral("Form19")); }

// After hiding, ekran is the enabled item that brings the window back.
void Form1::snor_Click() {
    ekran->setEnabled(true);
    snor->setEnabled(false);
    hide();
}

void Form1::ekran_Click() {
    snor->setEnabled(true);
    ekran->setEnabled(false);
    showWindow();
}

// Any answer but Yes shows the window again, since it may have been hidden from the tray, and
// refuses the exit. Yes removes the tray icon before the caller requests exit.
bool Form1::askExit() {
    const ui::MsgAnswer a = ui::MsgBox(QStringLiteral("Programdan Çıkmak İstiyormusunuz?"), ui::MsgIcon::Question,
                                       ui::MsgButtons::YesNo, QStringLiteral("Korvalis"));
    if (a != ui::MsgAnswer::Yes) {
        showWindow();
        return false;
    }
    if (trayIcon)
        trayIcon->remove();
    return true;
}

// The button and the pop-up's close item share askExit, so both ask the same question and request
// exit only on Yes.
void Form1::Command6_Click() {
    if (askExit())
        platform::RequestExit();
}

void Form1::mn_Kapat_Click() {
    if (askExit())
        platform::RequestExit();
}

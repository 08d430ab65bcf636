#include "common/calc_error.h"
#include "common/checked.h"
#include "support/fake_dialogs.h"
#include "ui/calculation.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/picture_box.h"
#include "ui/registry.h"
#include "ui/report.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <stdexcept>
#include <gtest/gtest.h>

namespace {

using testing_support::dialogs;

// Two required inputs and two outputs written one after the other: the
// second output needs a division by the second input.
struct Fixture {
    QLineEdit a, b, out1, out2;
    bool run() {
        return ui::Calculate({&a, &b}, QStringLiteral("DEĞERLERİ GİRİNİZ..."), [&] {
            const double x = ui::Num(&a);
            ui::setIfChanged(&out1, ui::Txt(x * 2));
            ui::setIfChanged(&out2, ui::Txt(korvalis::Div(x, ui::Num(&b))));
        });
    }
};

TEST(MissingInputWarning, EmptyBoxIsRedOnlyWhileTheWarningIsOpen) {
    Fixture f;
    f.b.setText(QStringLiteral("2"));
    f.out1.setText(QStringLiteral("old"));
    QColor duringA, duringB;
    dialogs().whileOpen = [&](const testing_support::Box&) {
        duringA = ui::backColor(&f.a);
        duringB = ui::backColor(&f.b);
    };
    EXPECT_FALSE(f.run());
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERLERİ GİRİNİZ..."));
    EXPECT_EQ(dialogs().last().title, QStringLiteral("UYARI"));
    EXPECT_EQ(dialogs().last().icon, ui::MsgIcon::Exclamation);
    EXPECT_EQ(duringA, ui::vbColor(255));
    EXPECT_EQ(duringB, ui::systemWindowColor());
    EXPECT_EQ(ui::backColor(&f.a), ui::systemWindowColor());
    EXPECT_EQ(f.out1.text(), QStringLiteral("old"));
}

TEST(MissingInputWarning, LoneDotWarnsWithoutPainting) {
    Fixture f;
    f.a.setText(QStringLiteral("."));
    f.b.setText(QStringLiteral("2"));
    QColor during;
    dialogs().whileOpen = [&](const testing_support::Box&) { during = ui::backColor(&f.a); };
    EXPECT_FALSE(f.run());
    EXPECT_EQ(during, ui::systemWindowColor());
}

TEST(MissingInputWarning, OutputsWrittenBeforeTheFailingStepStay) {
    Fixture f;
    f.a.setText(QStringLiteral("3"));
    f.b.setText(QStringLiteral("0"));
    f.out2.setText(QStringLiteral("old"));
    EXPECT_FALSE(f.run());
    EXPECT_EQ(f.out1.text(), QStringLiteral("6"));
    EXPECT_EQ(f.out2.text(), QStringLiteral("old"));
    EXPECT_EQ(dialogs().boxes.size(), 1u);
}

TEST(MissingInputWarning, SuccessShowsNothing) {
    Fixture f;
    f.a.setText(QStringLiteral("3"));
    f.b.setText(QStringLiteral("4"));
    EXPECT_TRUE(f.run());
    EXPECT_EQ(f.out2.text(), QStringLiteral("0.75"));
    EXPECT_TRUE(dialogs().boxes.empty());
}

// A fault of the program (an exception other than CalcError) gives the user
// the usual warning, and the fault handler hears of it; the test main's
// handler fails the test, so this test puts its own in for a moment.
TEST(MissingInputWarning, AFaultOfTheProgramWarnsAsUsualAndIsReported) {
    QStringList faults;
    ui::FaultHandler previous = ui::setFaultHandler([&](const QString& what) { faults << what; });
    Fixture f;
    f.a.setText(QStringLiteral("1"));
    f.b.setText(QStringLiteral("2"));
    EXPECT_FALSE(ui::Calculate({&f.a, &f.b}, QStringLiteral("DEĞERLERİ GİRİNİZ..."),
                               [] { throw std::logic_error("a bug"); }));
    EXPECT_FALSE(ui::TrySilently([] { throw std::out_of_range("another bug"); }));
    EXPECT_FALSE(ui::TrySilently([] { throw 42; }));
    // The user's input that cannot be calculated is no fault.
    EXPECT_FALSE(ui::TrySilently([] { korvalis::Div(1, 0); }));
    ui::setFaultHandler(std::move(previous));
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERLERİ GİRİNİZ..."));
    EXPECT_EQ(faults, (QStringList{QStringLiteral("a bug"), QStringLiteral("another bug"),
                                   QStringLiteral("unknown exception")}));
}

// The window's own part of a failure runs before the warning, for a fault of
// the program as for input that cannot be calculated, and never on success.
TEST(MissingInputWarning, TheWindowsOwnStepRunsBeforeTheWarningOnAFailureOnly) {
    QStringList faults;
    ui::FaultHandler previous = ui::setFaultHandler([&](const QString& what) { faults << what; });
    Fixture f;
    QStringList order;
    dialogs().whileOpen = [&](const testing_support::Box&) { order << QStringLiteral("warning"); };
    const auto withOwnStep = [&](const std::function<void()>& steps) {
        return ui::Calculate({&f.a, &f.b}, QStringLiteral("DEĞERLERİ GİRİNİZ..."), steps,
                             [&] { order << QStringLiteral("own step"); });
    };
    EXPECT_FALSE(withOwnStep([&] { ui::Num(&f.a); }));
    EXPECT_FALSE(withOwnStep([] { throw std::logic_error("a bug"); }));
    EXPECT_TRUE(withOwnStep([] {}));
    ui::setFaultHandler(std::move(previous));
    EXPECT_EQ(order, (QStringList{QStringLiteral("own step"), QStringLiteral("warning"), QStringLiteral("own step"),
                                  QStringLiteral("warning")}));
    EXPECT_EQ(faults, QStringList{QStringLiteral("a bug")});
    ASSERT_EQ(dialogs().boxes.size(), 2u);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("UYARI"));
}

// A window's results: a failed calculation puts each back as the fresh
// window showed it, and leaves the inputs as typed.
struct WithResults {
    QWidget window;
    QLineEdit* a = new QLineEdit(&window);
    QLineEdit* out = new QLineEdit(&window);
    QLabel* verdict = new QLabel(&window);
    QLabel* arrow = new QLabel(&window);
    ui::PictureBox* picture = new ui::PictureBox(&window);
    QPushButton* report = new QPushButton(&window);
    ui::ReportGuard* guard = new ui::ReportGuard(report, {a});
    ui::Results* results;
    WithResults() {
        out->setText(QStringLiteral("0"));  // a result the fresh window shows
        picture->line(0, 0, 150, 150);       // drawn at load
        arrow->hide();
        guard->disarm();
        results = new ui::Results(&window, {.shown = {out, verdict, picture}, .hidden = {arrow}, .report = guard});
        ui::Results::takeFreshAll(&window);
    }
    bool run() {
        return ui::Calculate({a}, QStringLiteral("DEĞERİ GİRİNİZ..."), [this] {
            const double x = ui::Num(a);
            ui::setIfChanged(out, ui::Txt(x));
            ui::setIfChanged(verdict, QStringLiteral("Uygun"));
            ui::setBackColor(verdict, ui::vbColor(32768));
            picture->clear();
            picture->circle(100, 100, 50);
            arrow->show();
            if (x < 0)
                ui::Refuse(QStringLiteral("Negatif Olamaz..."), ui::RefusalBox::Note);
            guard->arm();
        }, results);
    }
};

TEST(Results, AFailureShowsTheFreshWindowsResultsBesideTheWarning) {
    WithResults w;
    const QColor freshBack = ui::backColor(w.verdict);
    const auto freshShapes = w.picture->shapeCount();
    w.a->setText(QStringLiteral("5"));
    ASSERT_TRUE(w.run());
    EXPECT_EQ(w.out->text(), QStringLiteral("5"));
    EXPECT_TRUE(w.report->isEnabled());

    QString shownWithWarning;
    dialogs().whileOpen = [&](const testing_support::Box&) { shownWithWarning = w.out->text(); };
    w.a->setText(QStringLiteral("x"));
    EXPECT_FALSE(w.run());
    EXPECT_EQ(shownWithWarning, QStringLiteral("0"));
    EXPECT_EQ(w.a->text(), QStringLiteral("x"));
    EXPECT_EQ(w.verdict->text(), QString());
    EXPECT_EQ(ui::backColor(w.verdict), freshBack);
    EXPECT_EQ(w.picture->shapeCount(), freshShapes);
    EXPECT_EQ(w.picture->shapes().front().kind, ui::PictureBox::Shape::Line);
    EXPECT_TRUE(w.arrow->isHidden());
    EXPECT_FALSE(w.report->isEnabled());
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERİ GİRİNİZ..."));

    // The next good calculation computes as ever.
    w.a->setText(QStringLiteral("7"));
    EXPECT_TRUE(w.run());
    EXPECT_EQ(w.out->text(), QStringLiteral("7"));
    EXPECT_EQ(w.verdict->text(), QStringLiteral("Uygun"));
}

// A refusal with a message of its own: the results go as on any failure, its
// own box is shown instead of the missing-input warning, and no box turns red.
TEST(Results, ARefusalShowsItsOwnMessageInItsOwnBox) {
    WithResults w;
    w.a->setText(QStringLiteral("-1"));
    QColor during;
    dialogs().whileOpen = [&](const testing_support::Box&) { during = ui::backColor(w.a); };
    EXPECT_FALSE(w.run());
    EXPECT_EQ(w.out->text(), QStringLiteral("0"));
    EXPECT_TRUE(w.arrow->isHidden());
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("Negatif Olamaz..."));
    EXPECT_EQ(dialogs().last().title, QStringLiteral("BİLGİ"));
    EXPECT_EQ(during, ui::systemWindowColor());

    // The other wrappers take a refusal too: its own box, or none for a tick.
    EXPECT_FALSE(ui::TryOrWarn(QStringLiteral("DEĞERİ GİRİNİZ"), [] { ui::Refuse(QStringLiteral("Olamaz")); }));
    EXPECT_EQ(dialogs().last().text, QStringLiteral("Olamaz"));
    EXPECT_EQ(dialogs().last().title, QStringLiteral("UYARI"));
    EXPECT_FALSE(ui::TrySilently([] { ui::Refuse(QStringLiteral("Olamaz")); }));
    EXPECT_EQ(dialogs().boxes.size(), 2u);
}

// Options that give the input box another quantity: the power, or the
// current, beside an option of another set that names nothing.
struct Relabelled {
    QWidget window;
    QWidget* kinds = new QWidget(&window);
    QRadioButton* power = new QRadioButton(kinds);
    QRadioButton* current = new QRadioButton(kinds);
    QWidget* phases = new QWidget(&window);
    QRadioButton* one = new QRadioButton(phases);
    QRadioButton* three = new QRadioButton(phases);
    QLabel* caption = new QLabel(QStringLiteral("Gücü Giriniz"), &window);
    QLabel* unit = new QLabel(QStringLiteral("W"), &window);
    QLineEdit* a = new QLineEdit(&window);
    QLineEdit* out = new QLineEdit(&window);
    ui::Results* results = new ui::Results(&window, {.shown = {out}, .names = {caption, unit}});
    Relabelled() {
        power->setChecked(true);
        one->setChecked(true);
        QObject::connect(current, &QRadioButton::toggled, [this](bool on) {
            caption->setText(on ? QStringLiteral("Akımı Giriniz") : QStringLiteral("Gücü Giriniz"));
            unit->setText(on ? QStringLiteral("A") : QStringLiteral("W"));
        });
        ui::Results::takeFreshAll(&window);
    }
    bool run() {
        return ui::Calculate({a}, QStringLiteral("DEĞERİ GİRİNİZ..."),
                             [this] { ui::setIfChanged(out, ui::Txt(ui::Num(a) * 2)); }, results);
    }
};

TEST(Results, AnOptionThatRenamesABoxEmptiesTheResultsAndKeepsTheInputs) {
    Relabelled w;
    w.a->setText(QStringLiteral("5"));
    ASSERT_TRUE(w.run());
    EXPECT_EQ(w.out->text(), QStringLiteral("10"));
    // An option of another set renames nothing: the result stands.
    w.three->click();
    EXPECT_EQ(w.out->text(), QStringLiteral("10"));
    // The current: 10 is no result of 5 A.
    w.current->click();
    EXPECT_EQ(w.caption->text(), QStringLiteral("Akımı Giriniz"));
    EXPECT_EQ(w.out->text(), QString());
    EXPECT_EQ(w.a->text(), QStringLiteral("5"));
    ASSERT_TRUE(w.run());
    EXPECT_EQ(w.out->text(), QStringLiteral("10"));
    // Back to the power: the names of that result went again.
    w.power->click();
    EXPECT_EQ(w.out->text(), QString());
    EXPECT_TRUE(dialogs().boxes.empty());
}

// A window whose options give the input another unit by showing one unit
// mark and hiding the other, both at one place: no caption's text changes,
// only which of them is shown. The result is the power in W.
class UnitMarksWindow : public ui::Form {
public:
    UnitMarksWindow() : ui::Form(QStringLiteral("TestUnitMarks"), QStringLiteral("Test"), 4200, 2400) {
        Option1 = option("Option1", QStringLiteral("W"), 120, 120, 900, 285);
        Option2 = option("Option2", QStringLiteral("kW"), 1200, 120, 900, 285);
        Label1 = label("Label1", QStringLiteral("Gücü Giriniz"), 120, 540, 2400, 240);
        Text1 = textBox("Text1", 120, 810, 2400, 345);
        Label2 = label("Label2", QStringLiteral("W"), 2640, 855, 600, 240);
        Label3 = label("Label3", QStringLiteral("kW"), 2640, 855, 600, 240);
        Label4 = label("Label4", QStringLiteral("Güç (W)"), 120, 1320, 2400, 240);
        Text2 = resultBox("Text2", 120, 1590, 2400, 345);
        Command1 = button("Command1", QStringLiteral("Hesapla"), 2640, 1530, 1440, 450);
        Option1->setChecked(true);
        Label3->hide();
        connect(Option2, &QRadioButton::toggled, this, [this](bool kilo) {
            Label2->setVisible(!kilo);
            Label3->setVisible(kilo);
        });
        connect(Command1, &QPushButton::clicked, this, [this] {
            ui::Calculate({Text1}, QStringLiteral("DEĞERİ GİRİNİZ..."), [this] {
                ui::setIfChanged(Text2, ui::Txt(korvalis::Mul(ui::Num(Text1), Option2->isChecked() ? 1000 : 1)));
            }, results_);
        });
        results_ = new ui::Results(this, {.shown = {Text2}, .names = {Label1, Label2, Label3}});
    }
    QRadioButton *Option1, *Option2;
    ui::Label *Label1, *Label2, *Label3, *Label4;
    QLineEdit *Text1, *Text2;
    ui::CommandButton* Command1;

private:
    ui::Results* results_ = nullptr;
};

const bool unitMarksRegistered =
    ui::Registry::add(QStringLiteral("TestUnitMarks"), [] { return new UnitMarksWindow; });

// 5 W is no result of 5 kW (5000 W), though no caption changed its text.
TEST(Results, AnOptionThatShowsAnotherCaptionEmptiesTheResults) {
    ASSERT_TRUE(unitMarksRegistered);
    auto* w = static_cast<UnitMarksWindow*>(ui::form(QStringLiteral("TestUnitMarks")));
    w->Text1->setText(QStringLiteral("5"));
    ui::press(w->Command1);
    EXPECT_EQ(w->Text2->text(), QStringLiteral("5"));
    w->Option2->click();
    ASSERT_TRUE(w->Label2->isHidden());
    EXPECT_EQ(w->Text2->text(), QString());
    EXPECT_EQ(w->Text1->text(), QStringLiteral("5"));
    ui::press(w->Command1);
    EXPECT_EQ(w->Text2->text(), QStringLiteral("5000"));
    // Back to W: the kW mark is hidden again.
    w->Option1->click();
    EXPECT_EQ(w->Text2->text(), QString());
    EXPECT_TRUE(dialogs().boxes.empty());
}

TEST(ChosenOption, ThePlaceOfTheChosenOneOrTheWarning) {
    QWidget set;
    QRadioButton a(&set), b(&set);
    EXPECT_THROW(ui::ChosenOption({&a, &b}), korvalis::CalcError);
    b.setChecked(true);
    EXPECT_EQ(ui::ChosenOption({&a, &b}), 1);
    bool warned = !ui::Calculate({}, QStringLiteral("DEĞERLERİ GİRİNİZ VE FAKTÖRLERİ SEÇİNİZ..."),
                                 [&] { ui::ChosenOption({&a}); });
    EXPECT_TRUE(warned);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERLERİ GİRİNİZ VE FAKTÖRLERİ SEÇİNİZ..."));
}

// A size, a diameter or a frequency the user answers is refused at 0 and
// below, with the prompt's warning, as an unreadable answer is.
TEST(PromptForPositive, RefusesWhatNothingMeasures) {
    const struct {
        const char* answer;
        bool read;
        double value;
    } cases[] = {
        {"2.5", true, 2.5}, {"0,1", true, 0.1}, {"1e-3", true, 0.001},
        {"0", false, 0},    {"-2", false, 0},   {"", false, 0},       {"x", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        dialogs().answerInput(QString::fromUtf8(c.answer));
        double value = 0;
        const bool read = ui::TryOrWarn(QStringLiteral("DEĞERİ GİRİNİZ..."),
                                        [&] { value = ui::PromptForPositive(QStringLiteral("Çapı Giriniz")); });
        EXPECT_EQ(read, c.read);
        if (read) {
            EXPECT_EQ(value, c.value);
        } else {
            EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERİ GİRİNİZ..."));
        }
    }
}

TEST(SetIfChanged, UnchangedTextIsNotWrittenAgain) {
    QLineEdit box;
    int writes = 0;
    QObject::connect(&box, &QLineEdit::textChanged, [&] { ++writes; });
    ui::setIfChanged(&box, QStringLiteral("1"));
    ui::setIfChanged(&box, QStringLiteral("1"));
    EXPECT_EQ(writes, 1);
}

} // namespace

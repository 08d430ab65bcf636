// A control looked up by name is there and of its kind, or the lookup stops
// with the names of the window and of the control: a control renamed later
// is reported where it is looked up, never met as a null pointer afterwards.
// A window named anywhere (a lookup, an opener, a list of companions) is
// there too, or the name stops the program where it is used.
#include "support/window_helpers.h"
#include "ui/controls.h"
#include "ui/navigation.h"
#include "ui/registry.h"

#include <QGroupBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A label inside a frame and a box on the client area; no tabs.
class LookupWindow : public ui::Form {
public:
    LookupWindow() : ui::Form(QStringLiteral("TestLookup"), QStringLiteral("Test"), 4000, 3000) {
        Frame1 = frame("Frame1", QStringLiteral("Çerçeve"), 120, 120, 3000, 1200);
        Label1 = label("Label1", QStringLiteral("Ad"), 120, 300, 1200, 255, Frame1);
        Text1 = textBox("Text1", 120, 1500, 1200, 285);
    }
    QGroupBox* Frame1;
    ui::Label* Label1;
    QLineEdit* Text1;
};

const bool registered =
    ui::Registry::add(QStringLiteral("TestLookup"), [] { return new LookupWindow; });

// A companion the window may open beside itself.
const bool companionRegistered = ui::Registry::add(QStringLiteral("TestLookupCompanion"), [] {
    return new ui::Form(QStringLiteral("TestLookupCompanion"), QStringLiteral("Yan"), 2000, 1000);
});

LookupWindow* window() { return static_cast<LookupWindow*>(ui::form(QStringLiteral("TestLookup"))); }

TEST(ControlLookup, GivesTheNamedControlOfItsKindWhereverItSits) {
    ASSERT_TRUE(registered);
    LookupWindow* w = window();
    EXPECT_EQ(w->control<ui::Label>(QStringLiteral("Label1")), w->Label1);  // inside the frame
    EXPECT_EQ(w->control<QLabel>(QStringLiteral("Label1")), w->Label1);     // asked as its base kind
    EXPECT_EQ(w->control<QLineEdit>(QStringLiteral("Text1")), w->Text1);
    EXPECT_EQ(w->control<QGroupBox>(QStringLiteral("Frame1")), w->Frame1);
    EXPECT_EQ(w->controls({"Text1", "Label1"}), (QList<QWidget*>{w->Text1, w->Label1}));
    // Another window's control, by the two names.
    EXPECT_EQ(ui::control<QLineEdit>(QStringLiteral("TestLookup"), QStringLiteral("Text1")), w->Text1);
}

// What a lookup that must fail throws: its message, or "nothing thrown".
std::string thrownBy(const std::function<void()>& lookup) {
    try {
        lookup();
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return "nothing thrown";
}

TEST(ControlLookup, AMissingNameOrAnotherKindStopsWithTheWindowAndTheControl) {
    ASSERT_TRUE(registered);
    LookupWindow* w = window();
    const QString lookup = QStringLiteral("TestLookup");
    struct Case {
        const char* what;
        std::function<void()> lookup;
        std::vector<const char*> named;  // each in the message
    };
    const Case cases[] = {
        {"missing name", [&] { w->control<QLineEdit>(QStringLiteral("Text2")); }, {"TestLookup", "Text2"}},
        {"a label asked as a box", [&] { w->control<QLineEdit>(QStringLiteral("Label1")); },
         {"TestLookup", "Label1", "QLineEdit"}},
        {"a box asked as a button", [&] { w->control<ui::CommandButton>(QStringLiteral("Text1")); },
         {"TestLookup", "Text1", "ui::CommandButton"}},
        {"missing name among several", [&] { w->controls({"Text1", "Label9"}); }, {"TestLookup", "Label9"}},
        {"another window's missing control",
         [&] { ui::control<QLineEdit>(lookup, QStringLiteral("Text2")); }, {"TestLookup", "Text2"}},
        {"another window's control of another kind",
         [&] { ui::control<QLineEdit>(lookup, QStringLiteral("Frame1")); }, {"TestLookup", "Frame1", "QLineEdit"}},
        {"a window not built into the program",
         [] { ui::control<QLineEdit>(QStringLiteral("NoSuchWindow"), QStringLiteral("Text1")); },
         {"NoSuchWindow", "Text1"}},
        {"a tab asked of a window without tabs", [&] { ui::OpenAsCompanion(lookup, 1); }, {"TestLookup", "SSTab1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string message = thrownBy(c.lookup);
        for (const char* name : c.named)
            EXPECT_TRUE(message.find(name) != std::string::npos) << "\"" << name << "\" not in: " << message;
    }
}

// Every way of naming a window stops with a name that is no window, where it
// would otherwise open, close or hide nothing and no test would notice.
TEST(WindowLookup, ANameThatIsNoWindowStopsWithIt) {
    ASSERT_TRUE(registered);
    LookupWindow* w = window();
    const QString wrong = QStringLiteral("Form1O");  // a letter O for the zero
    struct Case {
        const char* what;
        std::function<void()> use;
    };
    const Case cases[] = {
        {"the lookup", [&] { ui::form(wrong); }},
        {"whether it was touched", [&] { ui::Registry::isLoaded(wrong); }},
        {"opened as a section", [&] { ui::OpenAsSection(w, wrong); }},
        {"opened by a cross-link", [&] { ui::OpenByCrossLink(w, wrong); }},
        {"opened as a companion", [&] { ui::OpenAsCompanion(wrong, 1); }},
        {"a companion closed", [&] { ui::CloseCompanionByName(wrong); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string message = thrownBy(c.use);
        EXPECT_TRUE(message.find("Form1O") != std::string::npos) << message;
    }
}

// The section's return names its companions; a wrong one among them stops
// the return, naming it, before the section hides or any companion closes.
TEST(WindowLookup, AWrongCompanionInAReturnListStopsBeforeAnythingMoves) {
    ASSERT_TRUE(registered);
    LookupWindow* w = window();
    ASSERT_TRUE(companionRegistered);
    const QString companion = QStringLiteral("TestLookupCompanion");
    struct Case {
        const char* what;
        QStringList companions, hideDirectly;
    };
    const Case cases[] = {
        {"among the companions closed by their buttons", {companion, QStringLiteral("Form1O")}, {}},
        {"among those hidden directly", {companion}, {QStringLiteral("Form1O")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w->showWindow();
        ui::OpenAsCompanion(companion);
        const std::string message = thrownBy([&] { ui::ReturnToMainMenu(w, c.companions, c.hideDirectly); });
        EXPECT_TRUE(message.find("Form1O") != std::string::npos) << message;
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(ui::form(companion)->isVisible());
    }
}

} // namespace

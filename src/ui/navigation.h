#pragma once
#include <QString>
#include <QStringList>

class QAbstractButton;

namespace ui {

class Form;

// A window that is a section of the main menu and a companion of other
// windows: its "Ana Menüye Dön" and "Bu Bölümü Kapat" buttons stand at one
// place, exactly one is visible. The converters also have a cross-link button
// that is hidden in companion look.
struct TwoModePair {
    const char* window;
    const char* mainMenuButton;
    const char* closeButton;
    const char* crossLink;  // nullptr when the window has none
};
const TwoModePair* twoModePair(const QString& window);

// Section look / companion look of a two-mode window.
void setSectionLook(Form* target);
void setCompanionLook(Form* target);

// Opens target as a section: makes it visible (loading it first), hides the
// opening menu, sets section look. Presets are the caller's next statements.
Form* OpenAsSection(Form* opener, const QString& target);

// The converters' cross-link: opens the other converter as a section (it is
// made visible, the opener hidden, its main-menu button shown and its close
// button hidden) and leaves the target's own cross-link button as it is.
Form* OpenByCrossLink(Form* opener, const QString& target);

// Opens target beside the caller: modeless, no owner, on tab `tab` of its
// "SSTab1" when given, in companion look. An open companion comes to the
// front, switches tab and keeps its inputs.
Form* OpenAsCompanion(const QString& target, int tab = -1);

// "Bu Bölümü Kapat": hides the window, resets nothing.
void CloseCompanion(Form* self);

// "Ana Menüye Dön": shows the main menu, hides the section, then presses the
// close buttons of the companions the section may have opened, in order
// (a companion never used is loaded by that press and stays hidden). Names
// listed in hideDirectly are hidden without a press.
void ReturnToMainMenu(Form* self, const QStringList& companions = {}, const QStringList& hideDirectly = {});

// Presses the close button ("Bu Bölümü Kapat") of a two-mode or single-mode
// companion by the window's name.
void CloseCompanionByName(const QString& window);

} // namespace ui

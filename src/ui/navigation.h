#pragma once
#include <QString>
#include <QStringList>

class QAbstractButton;
class QAction;
class QObject;

namespace ui {

class Form;

// Every window named here is looked up through the registry's checked
// lookup (Registry::get): a name that is no window throws std::logic_error
// naming it, where it would otherwise open or close nothing unnoticed.

// Section look / companion look of a two-mode window (see
// Form::setTwoModeButtons); a window with one mode is left as it is.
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
// "SSTab1" when given (a target without one is a fault of the opener: it
// throws before anything is shown), in companion look. An open companion comes to the
// front, switches tab and keeps its inputs. A window already shown as a
// section keeps its section look: it stays a section, and its "Ana Menüye
// Dön" stays, whoever opened it beside themselves.
Form* OpenAsCompanion(const QString& target, int tab = -1);

// The openers. Each records its target when it is connected, so that a test
// can load every window and check that every target names a window.
// A button or menu item that opens target beside its window.
void ConnectCompanionOpener(QAction* item, const QString& target, int tab = -1);
void ConnectCompanionOpener(QAbstractButton* button, const QString& target, int tab = -1);
// A converter's cross-link button.
void ConnectCrossLink(Form* self, QAbstractButton* button, const QString& target);
// Records a target that an opener built otherwise may open, and marks the
// opener (a button or menu item) with it.
void RecordTarget(const QString& target, QObject* opener = nullptr);
// The targets recorded so far, each once.
QStringList RecordedTargets();
// The window an opener opens; empty for anything else.
QString OpenerTarget(const QObject* opener);

// The window "Ana Menüye Dön" returns to; the main menu names itself.
bool SetMainMenu(const QString& window);
QString MainMenu();

// "Bu Bölümü Kapat": hides the window, resets nothing.
void CloseCompanion(Form* self);

// "Ana Menüye Dön": shows the main menu, hides the section, then presses the
// close buttons of the companions the section may have opened, in order
// (a companion never used is loaded by that press and stays hidden). Names
// listed in hideDirectly are hidden without a press. A name in either list
// that is no window throws before anything is shown or hidden.
void ReturnToMainMenu(Form* self, const QStringList& companions = {}, const QStringList& hideDirectly = {});

// Presses the close button ("Bu Bölümü Kapat") of a two-mode or single-mode
// companion by the window's name.
void CloseCompanionByName(const QString& window);

} // namespace ui

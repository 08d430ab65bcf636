#pragma once
#include <QList>
#include <QObject>
#include <QString>

class QLineEdit;
class QRadioButton;

namespace ui {

// The supply-voltage options beside a voltage box. Selecting an option (a
// click, or checked from code) writes its text into the box and sets whether
// the box can be edited: a fixed voltage ("220", "380", "110") locks the box,
// a user-entry option writes its starting text and unlocks it. Each window
// gives its options' texts, enabled states and the order of the two steps.
class VoltagePresets : public QObject {
    Q_OBJECT
public:
    enum class Order { TextFirst, EnabledFirst };

    explicit VoltagePresets(QLineEdit* box);

    void add(QRadioButton* option, const QString& text, bool enabled, Order order);
    // A fixed AC voltage: the box disabled, then the value written.
    void addFixed(QRadioButton* option, double volts);
    // A user-entry option: the starting text written, then the box enabled.
    void addUserEntry(QRadioButton* option, const QString& startText = QString());

    // Writes the selected option's preset again, as selecting it would.
    void applySelected();

private:
    struct Preset {
        QRadioButton* option;
        QString text;
        bool enabled;
        Order order;
    };
    void apply(const Preset& p);

    QLineEdit* box_;
    QList<Preset> presets_;
};

} // namespace ui

#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QRadioButton>
#include <functional>
#include <string>
#include <vector>

namespace ui {

// A converter page refreshed by a polling timer: an input box, option
// buttons for the unit the input is given in, labels that name the chosen
// unit, and result boxes. A tick with an empty input or an input that does
// not read as a number empties the results (no conversion of an earlier
// value stands beside it) and leaves the labels; with no chosen unit it
// writes nothing. Otherwise the labels and results are written where they
// differ; an unchanged input and unit are not converted again, so an idle
// tick only compares texts.
class ConversionPage {
public:
    using Labels = std::function<QStringList(int chosen)>;
    using Results = std::function<std::vector<std::string>(int chosen, const std::string& input)>;

    ConversionPage(QLineEdit* input, QList<QRadioButton*> units, QList<QLabel*> labels, QList<QLineEdit*> results,
                   Labels labelTexts, Results resultTexts);

    // Labels that show the chosen option's caption.
    static Labels ChosenCaption(const QList<QRadioButton*>& units);

    void tick();

private:
    void showNoResults();
    QLineEdit* input_;
    QList<QRadioButton*> units_;
    QList<QLabel*> labels_;
    QList<QLineEdit*> results_;
    Labels labelTexts_;
    Results resultTexts_;
    QString lastInput_;
    int lastChosen_ = -1;
    QStringList lastResults_;
    bool lastReadable_ = false;
};

} // namespace ui

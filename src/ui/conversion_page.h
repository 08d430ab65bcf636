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
// unit, and result boxes. A tick with an empty input, no chosen unit or an
// input that does not read as a number writes nothing, so the page keeps what
// it last showed. Otherwise the labels and results are written where they
// differ; the results of an unchanged input and unit are taken from the last
// tick, so an idle tick converts nothing.
class ConversionPage {
public:
    using Labels = std::function<std::vector<std::string>(int chosen)>;
    using Results = std::function<std::vector<std::string>(int chosen, const std::string& input)>;

    ConversionPage(QLineEdit* input, QList<QRadioButton*> units, QList<QLabel*> labels, QList<QLineEdit*> results,
                   Labels labelTexts, Results resultTexts);

    // Labels that show the chosen option's caption.
    static Labels ChosenCaption(const QList<QRadioButton*>& units);

    void tick();

private:
    QLineEdit* input_;
    QList<QRadioButton*> units_;
    QList<QLabel*> labels_;
    QList<QLineEdit*> results_;
    Labels labelTexts_;
    Results resultTexts_;
    QString lastInput_;
    int lastChosen_ = -1;
    QStringList lastResults_;
};

} // namespace ui

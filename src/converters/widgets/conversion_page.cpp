#include "converters/widgets/conversion_page.h"

#include "ui/calculation.h"
#include "ui/controls.h"

namespace ui {

ConversionPage::ConversionPage(QLineEdit* input, QList<QRadioButton*> units, QList<QLabel*> labels,
                               QList<QLineEdit*> results, Labels labelTexts, Results resultTexts)
    : input_(input),
      units_(std::move(units)),
      labels_(std::move(labels)),
      results_(std::move(results)),
      labelTexts_(std::move(labelTexts)),
      resultTexts_(std::move(resultTexts)) {}

ConversionPage::Labels ConversionPage::ChosenCaption(const QList<QRadioButton*>& units) {
    return [units](int chosen) { return QStringList{units[chosen]->text()}; };
}

void ConversionPage::showNoResults() {
    for (QLineEdit* box : results_)
        setIfChanged(box, QString());
}

void ConversionPage::tick() {
    const QString input = input_->text();
    if (input.isEmpty()) {
        showNoResults();
        return;
    }
    int chosen = -1;
    for (int i = 0; i < units_.size() && chosen < 0; ++i)
        if (units_[i]->isChecked())
            chosen = i;
    if (chosen < 0)
        return;
    if (chosen != lastChosen_ || input != lastInput_) {
        lastChosen_ = chosen;
        lastInput_ = input;
        lastReadable_ = false;
        lastResults_.clear();
        std::vector<std::string> texts;
        if (TrySilently([&] { texts = resultTexts_(chosen, s(input)); })) {
            for (const std::string& t : texts)
                lastResults_ << q(t);
            lastReadable_ = true;
        }
    }
    if (!lastReadable_) {
        showNoResults();
        return;
    }
    const QStringList captions = labelTexts_(chosen);
    for (int i = 0; i < labels_.size() && i < captions.size(); ++i)
        setIfChanged(labels_[i], captions[i]);
    for (int i = 0; i < results_.size() && i < lastResults_.size(); ++i)
        setIfChanged(results_[i], lastResults_[i]);
}

} // namespace ui

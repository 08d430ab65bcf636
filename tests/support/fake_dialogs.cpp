/*
 * Records every dialog the program opens as a Box and answers it from per-kind scripted queues, as
 * the user would have. Each of message, input and saveAs appends its box first, then runs
 * whileOpen, then answers from the improviser or its own queue, or fails the test with a default
 * answer when neither is there. reset clears the record, queues, whileOpen and improviser
 * together, so that no box or answer carries into the next test.
 */
#include "support/fake_dialogs.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace testing_support {

// Past the end it fails and returns a static empty box, so later reads see empty texts and Ok;
// with two shown, at(2) reports "No box number 3 … (2 shown)".
const Box& Boxes::at(size_type i) const {
    if (i < size())
        return std::vector<Box>::operator[](i);
    ADD_FAILURE() << "No box number " << i + 1 << " was shown, though the test looks at it (" << size()
                  << " shown)";
    static const Box none{};
    return none;
}

const Box& Boxes::back() const {
    if (!empty())
        return std::vector<Box>::back();
    ADD_FAILURE() << "No box was shown, though the test looks at the last one";
    static const Box none{};
    return none;
}

Boxes FakeDialogs::messages() const {
    Boxes out;
    for (const Box& b : boxes)
        if (b.kind == Box::Message)
            out.push_back(b);
    return out;
}

void FakeDialogs::reset() {
    boxes.clear();
    messages_.clear();
    inputs_.clear();
    saves_.clear();
    whileOpen = nullptr;
    improvise.reset();
}

// The box is recorded and whileOpen run before any answer is taken, so a check made then sees the
// window while the box stands.
ui::MsgAnswer FakeDialogs::message(const ui::MessageRequest& r) {
    boxes.push_back({Box::Message, r.text, r.title, r.icon, r.buttons, {}});
    if (whileOpen)
        whileOpen(boxes.back());
    if (messages_.empty() && improvise)
        return improvise->message(boxes.back());
    // An unscripted Ok box is no failure; any other buttons mean a question the script should have
    // answered.
    if (messages_.empty()) {
        if (r.buttons != ui::MsgButtons::Ok)
            ADD_FAILURE() << "Unexpected question box: " << r.text.toStdString();
        return ui::MsgAnswer::Ok;  // an OK box needs no script: it has one answer
    }
    const ui::MsgAnswer a = messages_.front();
    messages_.pop_front();
    return a;
}

namespace {

// The next scripted answer. Taken as its text, not as a copy of the
// optional, which the compiler cannot follow through the queue.
std::optional<QString> takeFirst(std::deque<std::optional<QString>>& answers) {
    // An empty optional in the queue stands for a Cancel and is given back as nullopt.
    const bool cancelled = !answers.front().has_value();
    QString text = cancelled ? QString() : *answers.front();
    answers.pop_front();
    if (cancelled)
        return std::nullopt;
    return text;
}

} // namespace

// An unscripted input box fails and is answered with nullopt, the same as Cancel.
std::optional<QString> FakeDialogs::input(const ui::InputRequest& r) {
    boxes.push_back({Box::Input, r.prompt, r.title, ui::MsgIcon::None, ui::MsgButtons::OkCancel, r.defaultText});
    if (whileOpen)
        whileOpen(boxes.back());
    if (inputs_.empty() && improvise)
        return improvise->input(boxes.back());
    if (inputs_.empty()) {
        ADD_FAILURE() << "Unexpected input box: " << r.prompt.toStdString();
        return std::nullopt;
    }
    return takeFirst(inputs_);
}

std::optional<QString> FakeDialogs::saveAs(const ui::SaveRequest& r) {
    // The fields are reused: text holds the dialog's title, title its filter, fileName the default
    // name.
    boxes.push_back({Box::Save, r.title, r.filter, ui::MsgIcon::None, ui::MsgButtons::OkCancel, r.fileName});
    if (whileOpen)
        whileOpen(boxes.back());
    if (saves_.empty() && improvise)
        return improvise->save(boxes.back());
    if (saves_.empty()) {
        ADD_FAILURE() << "Unexpected Save As dialog: " << r.fileName.toStdString();
        return std::nullopt;
    }
    return takeFirst(saves_);
}

void processEvents() {
    // Deferred deletes are sent first, as processEvents alone does not run deleteLater's events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace testing_support

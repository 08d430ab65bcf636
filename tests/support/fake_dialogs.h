#pragma once
#include "ui/dialogs.h"

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace testing_support {

// A recorded box, as the user would have seen it.
struct Box {
    enum Kind { Message, Input, Save } kind;
    QString text;   // message text, input prompt, or save dialog title
    QString title;  // message and input title; save: the filter
    ui::MsgIcon icon = ui::MsgIcon::None;
    ui::MsgButtons buttons = ui::MsgButtons::Ok;
    QString fileName;  // save: default file name
};

// The boxes shown, in order. Reading one that was not shown (a box the test
// expected and the window did not show) fails the running test and gives an
// empty box instead of reading past the end of the record, so that the
// test's other checks and the later tests of the binary still run.
class Boxes : public std::vector<Box> {
public:
    const Box& operator[](size_type i) const { return at(i); }
    const Box& at(size_type i) const;
    const Box& front() const { return at(0); }
    const Box& back() const;
};

// Scripted dialogs: every box is recorded; answers come from queues. A box
// with no scripted answer fails the test (it would have blocked a user) and
// is answered with OK / Cancel.
class FakeDialogs : public ui::DialogService {
public:
    void answerMessage(ui::MsgAnswer a) { messages_.push_back(a); }
    void answerInput(std::optional<QString> text) { inputs_.push_back(std::move(text)); }
    void answerSave(std::optional<QString> path) { saves_.push_back(std::move(path)); }
    // Runs while a box is open (to look at colours during a warning).
    std::function<void(const Box&)> whileOpen;

    // Answers for the boxes no script answers, for tests that use the
    // program at random: such a box is then no failure.
    struct Improviser {
        std::function<ui::MsgAnswer(const Box&)> message;
        std::function<std::optional<QString>(const Box&)> input;
        std::function<std::optional<QString>(const Box&)> save;
    };
    std::optional<Improviser> improvise;

    Boxes boxes;
    // The last box shown. With none shown (a calculation that should have
    // warned went through) the running test fails, and an empty box stands
    // in (see Boxes).
    const Box& last() const { return boxes.back(); }
    Boxes messages() const;
    bool pending() const { return !messages_.empty() || !inputs_.empty() || !saves_.empty(); }
    void reset();

    ui::MsgAnswer message(const ui::MessageRequest& r) override;
    std::optional<QString> input(const ui::InputRequest& r) override;
    std::optional<QString> saveAs(const ui::SaveRequest& r) override;

private:
    std::deque<ui::MsgAnswer> messages_;
    std::deque<std::optional<QString>> inputs_;
    std::deque<std::optional<QString>> saves_;
};

// The fake installed by the test main.
FakeDialogs& dialogs();

// The folder that holds this test's files (reports).
QString tempDir();
// The folder of the test program's settings ("settings") and files ("files").
QString testFolder();

// How often the program asked to end since the test started.
int exitRequests();

// Marks every ready event processed (offscreen show/hide, deferred deletes).
void processEvents();

} // namespace testing_support

/*
 * Records each message, takes the answers from the front of the queue and counts waiting dialogs
 * by their lifetime.
 */
#include "support/scripted_prompts.h"

namespace vanu::test {
namespace {

// Holds a reference to the counter, so the ScriptedPrompts must outlive the dialog.
class CountedDialog final : public WaitingDialog {
public:
    explicit CountedDialog(int& count) : m_count(count) { ++m_count; }
    ~CountedDialog() override { --m_count; }
    void setText(const QString&) override {}

private:
    int& m_count;
};

} // namespace

Task<> ScriptedPrompts::notify(QString text)
{
    shown << text;
    co_return;
}

Task<bool> ScriptedPrompts::confirmAlert(QString text)
{
    shown << text;
    // The question is recorded even when no answer is left.
    if (answers.empty())
        co_return false;
    const bool answer = answers.front();
    answers.pop_front();
    co_return answer;
}

Waiting ScriptedPrompts::showLoadingDialog(const QString&)
{
    return std::make_unique<CountedDialog>(openWaitingDialogs);
}

} // namespace vanu::test

#pragma once
// A message-box handler for tests: installs itself for its life, shows
// nothing, keeps what was asked and gives scripted answers (the default
// button when none is left).
#include "platform/MessageBox.h"

#include <deque>
#include <vector>

class MessageBoxRecorder : public MessageBoxHandler
{
public:
    MessageBoxRecorder();
    ~MessageBoxRecorder() override;
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    MessageBoxAnswer Show(const MessageBoxRequest& request) override;

    void ScriptAnswer(MessageBoxAnswer answer) { m_answers.push_back(answer); }

    int Count() const { return static_cast<int>(m_shown.size()); }
    bool Empty() const { return m_shown.empty(); }
    const std::vector<MessageBoxRequest>& All() const { return m_shown; }
    // The last box shown (an empty request when none was).
    const MessageBoxRequest& Last() const;
    const std::string& LastCaption() const { return Last().caption; }
    const std::string& LastText() const { return Last().text; }
    MessageBoxIcon LastIcon() const { return Last().icon; }
    void Clear() { m_shown.clear(); }

private:
    MessageBoxHandler* m_previous;
    std::vector<MessageBoxRequest> m_shown;
    std::deque<MessageBoxAnswer> m_answers;
    MessageBoxRequest m_none;
};

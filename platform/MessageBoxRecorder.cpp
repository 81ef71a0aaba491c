#include "platform/MessageBoxRecorder.h"

MessageBoxRecorder::MessageBoxRecorder() : m_previous(SetMessageBoxHandler(this)) {}

MessageBoxRecorder::~MessageBoxRecorder()
{
    SetMessageBoxHandler(m_previous);
}

MessageBoxAnswer MessageBoxRecorder::Show(const MessageBoxRequest& request)
{
    m_shown.push_back(request);
    if (m_answers.empty())
        return DefaultAnswer(request.buttons);
    MessageBoxAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

const MessageBoxRequest& MessageBoxRecorder::Last() const
{
    return m_shown.empty() ? m_none : m_shown.back();
}

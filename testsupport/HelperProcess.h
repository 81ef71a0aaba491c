#pragma once
// Starts a test helper program with an argument vector and talks to it through
// its standard input and output.
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

class HelperProcess
{
public:
    HelperProcess(const std::string& program, const std::vector<std::string>& arguments)
    {
        int toChild[2];
        int fromChild[2];
        if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, toChild[1]);
        posix_spawn_file_actions_addclose(&actions, fromChild[0]);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& a : arguments) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
            m_pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        close(toChild[0]);
        close(fromChild[1]);
        m_input = toChild[1];
        m_output = fromChild[0];
    }

    ~HelperProcess()
    {
        CloseInput();
        Wait();
        if (m_output >= 0) {
            close(m_output);
        }
    }

    bool Started() const { return m_pid > 0; }
    // Started and not yet collected.
    bool Running() const { return m_pid > 0; }

    // One line of the helper's output without its line feed; empty at the end.
    std::string ReadLine()
    {
        std::string line;
        char c;
        while (m_output >= 0 && read(m_output, &c, 1) == 1 && c != '\n') {
            line += c;
        }
        return line;
    }

    void WriteLine(const std::string& line)
    {
        const std::string text = line + "\n";
        if (m_input >= 0 && write(m_input, text.data(), text.size()) < 0) {
            CloseInput();
        }
    }

    // Kills the helper at once (it cannot detach) and collects it.
    int Kill()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
        }
        return Wait();
    }

    void CloseInput()
    {
        if (m_input >= 0) {
            close(m_input);
            m_input = -1;
        }
    }

    // Waits for the helper to end; its wait status (-1 when it never started).
    int Wait()
    {
        if (m_pid > 0) {
            waitpid(m_pid, &m_status, 0);
            m_pid = 0;
        }
        return m_status;
    }

private:
    pid_t m_pid = -1;
    int m_input = -1;
    int m_output = -1;
    int m_status = -1;
};

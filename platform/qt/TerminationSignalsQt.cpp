/*
 * Turns a termination signal into an ordinary shutdown by way of a pipe. The signal handler writes
 * one byte, and a notifier on the read end wakes the event loop, which closes the windows and
 * quits. The pipe must exist before the handlers are installed, because unblocking the signals at
 * the end can run the handler at once.
 */
#include "platform/qt/TerminationSignalsQt.h"

#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int g_pipe[2] = {-1, -1};

// Only async-signal-safe work here: the event loop does the rest.
void OnTerminationSignal(int)
{
    char c = 1;
    ssize_t written = write(g_pipe[1], &c, 1);
    (void)written;
}

} // namespace

void CloseOnTerminationSignals()
{
    static bool installed = false;
    if (installed || !QCoreApplication::instance())
        return;
    // Non-blocking at both ends: a full pipe cannot hang the handler, and the draining loop ends
    // once the pipe is empty.
    if (pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    installed = true;
    auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char buffer[16];
        while (read(g_pipe[0], buffer, sizeof(buffer)) > 0) {
        }
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    const int terminations[] = {SIGTERM, SIGINT, SIGHUP};
    sigset_t set;
    sigemptyset(&set);
    for (int s : terminations) {
        sigaction(s, &action, nullptr);
        sigaddset(&set, s);
    }
    // A request that arrived while the program was starting is delivered now.
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

/*
 * Runs the bench's helper programs as child processes and measures what each one cost.
 * `MediansInTurn` calls `RunChild` for every launch and keeps only the figures, while `RunChild`
 * itself also hands back the child's standard output. Children run one at a time, since `RunChild`
 * returns only after its child has ended.
 */
#include "bench/Child.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

#include <QCoreApplication>
#include <QTemporaryFile>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/Statistics.h"

extern char** environ;

namespace velmor::bench {
namespace {

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

}  // namespace

ChildCost RunChild(const QString& program, const QStringList& arguments) {
    const QByteArray path = (QCoreApplication::applicationDirPath() + '/' + program).toLocal8Bit();
    std::vector<QByteArray> texts{path};
    for (const QString& argument : arguments) texts.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    // The pointers are taken only once `texts` is complete, and `texts` must outlive the spawn
    // call that reads them.
    for (QByteArray& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe for a child");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // What the child logs is shown only when it fails.
    QTemporaryFile log;
    log.open();
    posix_spawn_file_actions_adddup2(&actions, log.handle(), STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawn(&child, path.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go, or the read loop below would never see the end
    // of the output.
    close(pipeEnds[1]);
    if (failure != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error("cannot start " + path.toStdString());
    }

    ChildCost cost;
    char buffer[4096];
    // Reading comes before `wait4`: a child that fills the pipe blocks until someone reads, and
    // would never end.
    for (ssize_t size; (size = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) cost.output.append(buffer, size);
    close(pipeEnds[0]);

    int status = 0;
    rusage usage{};
    // A child ended by a signal counts as failed too, as does a non-zero exit code.
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        log.seek(0);
        std::fputs(log.readAll().right(4000).constData(), stderr);
        throw std::runtime_error(program.toStdString() + " failed");
    }
    cost.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    // Linux gives `ru_maxrss` in KiB, so 51200 becomes 50 MiB.
    cost.peakMebibytes = static_cast<double>(usage.ru_maxrss) / 1024;
    return cost;
}

std::vector<ChildCost> MediansInTurn(int runs, const std::vector<Launch>& launches) {
    for (const Launch& launch : launches) (void)RunChild(launch.program, launch.arguments);
    std::vector<std::vector<double>> cpu(launches.size());
    std::vector<std::vector<double>> memory(launches.size());
    for (int run = 0; run < runs; ++run)
        for (size_t each = 0; each < launches.size(); ++each) {
            const ChildCost cost = RunChild(launches[each].program, launches[each].arguments);
            cpu[each].push_back(cost.cpuSeconds);
            memory[each].push_back(cost.peakMebibytes);
        }
    // Only the two figures are filled in; `output` stays empty.
    std::vector<ChildCost> medians;
    for (size_t each = 0; each < launches.size(); ++each)
        medians.push_back({.cpuSeconds = Median(cpu[each]), .peakMebibytes = Median(memory[each])});
    return medians;
}

}  // namespace velmor::bench

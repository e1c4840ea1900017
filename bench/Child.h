#pragma once

#include <vector>

#include <QByteArray>
#include <QStringList>

namespace velmor::bench {

/// What a finished child process cost, as the kernel counted it.
struct ChildCost {
    /// User and system time of all its threads.
    double cpuSeconds = 0;
    /// The most memory it held at one time.
    double peakMebibytes = 0;
    QByteArray output;
};

/// Runs a program of the bench's own folder to its end. Throws when it cannot start or ends in failure.
ChildCost RunChild(const QString& program, const QStringList& arguments = {});

/// A program of the bench's own folder with its arguments.
struct Launch {
    QString program;
    QStringList arguments;
};

/// Runs each of `launches` once without counting it, then all of them in turn `runs` times, and gives the median of
/// either figure for each, in their order. Taken in turn, a floor and the figures set against it see the machine at the
/// same speed, which drifts over the minutes of a run.
std::vector<ChildCost> MediansInTurn(int runs, const std::vector<Launch>& launches);

}  // namespace velmor::bench

#pragma once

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

/// `RunChild` `runs` times after one run that is not counted, and gives the median of either figure.
ChildCost MedianOfRuns(int runs, const QString& program, const QStringList& arguments = {});

}  // namespace velmor::bench

#pragma once

#include <QString>

namespace velmor {

/// An X server of its own for the tests that need a real window, and `DISPLAY` pointed at it until it is stopped.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// Empty once the server is up; otherwise why it is not.
    QString Error() const { return error; }

private:
    int server = -1;
    QString error;
};

}  // namespace velmor

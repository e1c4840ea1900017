#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace velmor {

/// For a value that fails a check, with the error that showed it, if there was one.
class ValidationException : public std::runtime_error {
public:
    explicit ValidationException(const std::string& message = {}, std::exception_ptr inner = nullptr)
        : runtime_error(message), inner(std::move(inner)) {}

    std::exception_ptr InnerException() const { return inner; }

private:
    std::exception_ptr inner;
};

}  // namespace velmor

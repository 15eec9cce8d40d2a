#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace calc {

// The failures a calculation can raise. Each carries the exact English message the error box
// shows (without the final period, which the box adds). Messages are UTF-16 like every other
// text of the program, because the conversion message quotes the field text, which may be
// Persian.
class Failure : public std::exception {
public:
    explicit Failure(std::u16string message);

    const std::u16string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    std::u16string message_;
    std::string utf8_;
};

// A text that is not a number in the accepted shape.
class EConvertError : public Failure {
public:
    explicit EConvertError(std::u16string_view text);
};

// The arithmetic failures, detected by checks around each step.
class EMathError : public Failure {
    using Failure::Failure;
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide();
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp();
};

class EOverflow : public EMathError {
public:
    EOverflow();
};

} // namespace calc

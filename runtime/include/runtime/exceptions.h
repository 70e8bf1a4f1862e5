// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The failure family that key operations raise and the window reports in its error box.

#include <exception>
#include <string>
#include <string_view>

namespace marbeto {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : Message(std::move(message)) {}
    const char* what() const noexcept override { return Message.c_str(); }

    std::string Message;
};

// A text that is not a number; the message quotes the whole text as typed.
class EConvertError : public Exception {
public:
    using Exception::Exception;
    static EConvertError InvalidFloat(std::string_view text);
};

// Faults the processor would report.
class EExternal : public Exception {
public:
    using Exception::Exception;
};

class EMathError : public EExternal {
public:
    using EExternal::EExternal;
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EUnderflow : public EMathError {
public:
    EUnderflow() : EMathError("Floating point underflow") {}
};

// Memory ran out while a key worked.
class EOutOfMemory : public Exception {
public:
    EOutOfMemory() : Exception("Out of memory") {}
};

// The text of the error box: the message with a "." added after a last character above ".".
std::string ErrorBoxText(const std::string& message);

}  // namespace marbeto

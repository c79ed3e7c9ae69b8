#pragma once

#include <stdexcept>
#include <string>

namespace zorvane {

// Error numbers shown to the user when a run-time error ends the program.
enum class ErrorNumber : int {
    InvalidOperation = 5,
    Overflow = 6,
    OutOfMemory = 7,
    DivisionByZero = 11,
    TypeMismatch = 13,
    InternalError = 51,
    StoreFailure = 75,
    ToolkitFailure = 380,
};

// A run-time error: travels up plain C++ calls to the guarded entry of the event
// that started the work, or to a handler that traps errors itself.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(ErrorNumber number, const std::string& description)
        : std::runtime_error(description), number_(number) {}

    ErrorNumber number() const { return number_; }
    int code() const { return static_cast<int>(number_); }
    std::string description() const { return what(); }

    static RuntimeError overflow() { return {ErrorNumber::Overflow, "Overflow"}; }
    static RuntimeError divisionByZero() {
        return {ErrorNumber::DivisionByZero, "Division by zero"};
    }
    static RuntimeError invalidOperation() {
        return {ErrorNumber::InvalidOperation, "Invalid floating-point operation"};
    }
    static RuntimeError typeMismatch() { return {ErrorNumber::TypeMismatch, "Type mismatch"}; }

private:
    ErrorNumber number_;
};

} // namespace zorvane

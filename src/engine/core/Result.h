#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Engine {

/// Why something could not be done, in words fit for the log.
struct Failure {
    std::string message;
    /// The system's error number when the system refused, else 0: what a screen can put in plain words.
    int code = 0;
};

/// A value, or the failure that stands in its place.
template <class T = void>
class [[nodiscard]] Result {
public:
    Result(T value) : value(std::move(value)) {}
    Result(Failure failure) : error(std::move(failure.message)), code(failure.code) {}

    explicit operator bool() const { return value.has_value(); }
    T& operator*() { return *value; }
    const T& operator*() const { return *value; }
    T* operator->() { return &*value; }
    const T* operator->() const { return &*value; }
    const std::string& Error() const { return error; }
    int Code() const { return code; }
    /// The failure, to pass on as another kind of result.
    Failure AsFailure() const { return {error, code}; }

private:
    std::optional<T> value;
    std::string error;
    int code = 0;
};

/// Success is `return {};`.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : failed(true), error(std::move(failure.message)), code(failure.code) {}

    explicit operator bool() const { return !failed; }
    const std::string& Error() const { return error; }
    int Code() const { return code; }
    Failure AsFailure() const { return {error, code}; }

private:
    bool failed = false;
    std::string error;
    int code = 0;
};

}  // namespace Engine

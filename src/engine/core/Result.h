#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Engine {

/// Why something could not be done, in words fit for the log.
struct Failure {
    std::string message;
};

/// A value, or the failure that stands in its place.
template <class T = void>
class [[nodiscard]] Result {
public:
    Result(T value) : value(std::move(value)) {}
    Result(Failure failure) : error(std::move(failure.message)) {}

    explicit operator bool() const { return value.has_value(); }
    T& operator*() { return *value; }
    const T& operator*() const { return *value; }
    T* operator->() { return &*value; }
    const T* operator->() const { return &*value; }
    const std::string& Error() const { return error; }

private:
    std::optional<T> value;
    std::string error;
};

/// Success is `return {};`.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : failed(true), error(std::move(failure.message)) {}

    explicit operator bool() const { return !failed; }
    const std::string& Error() const { return error; }

private:
    bool failed = false;
    std::string error;
};

}  // namespace Engine

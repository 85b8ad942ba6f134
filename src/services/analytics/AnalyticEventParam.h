/*
 * Defines named parameters whose values can be read without knowing their type, through a variant
 * of int, float and string.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace Tessavo::Analytics {

/// A named value that events carry. It is shared: whoever is about to send writes it.
class AnalyticEventParam {
public:
    using AnyValue = std::variant<int, float, std::string>;

    std::string NameParameter;

    explicit AnalyticEventParam(std::string name) : NameParameter(std::move(name)) {}
    virtual ~AnalyticEventParam() = default;

    virtual AnyValue Boxed() const = 0;
    // Must return an independent copy, since snapshots rely on it to keep their values.
    virtual std::shared_ptr<AnalyticEventParam> Clone() const = 0;
    std::string ToString() const;
};

// T has to be a type that AnyValue can hold.
template <class T>
class GenericEventParam final : public AnalyticEventParam {
public:
    // Starts as 0 or an empty string until someone writes it.
    T Value{};

    using AnalyticEventParam::AnalyticEventParam;

    const T& GetValue() const { return Value; }
    // Returns a copy, so later writes to Value do not reach it.
    AnyValue Boxed() const override { return Value; }
    std::shared_ptr<AnalyticEventParam> Clone() const override { return std::make_shared<GenericEventParam>(*this); }
};

using AnalyticEventIntParam = GenericEventParam<int>;
using AnalyticEventFloatParam = GenericEventParam<float>;
using AnalyticEventStringParam = GenericEventParam<std::string>;

}  // namespace Tessavo::Analytics

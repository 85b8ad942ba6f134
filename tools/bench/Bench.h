#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drive/Driver.h"

/// Speed targets. Each case runs in a process of its own, so it may start the engine or the whole app once.
namespace Bench {

/// Defined at file scope, it adds a case.
struct Case {
    Case(std::string name, void (*run)());

    static std::vector<Case>& All();

    std::string name;
    void (*run)();
};

/// Set by `--brief`: cases only show that they work, with as few repeats as they can.
inline bool brief = false;
inline int missedTargets = 0;

/// `full`, or in a brief run, a few.
int Repeats(int full);

/// Each prints a target's line.
void AtMost(const std::string& target, double figure, double limit, const std::string& unit);
void AtLeast(const std::string& target, double figure, double limit, const std::string& unit);

double Median(std::vector<double> values);
/// The median time of one call, over many.
double MedianMs(const std::function<void()>& work);
/// The time of this one call.
double Ms(const std::function<void()>& work);

/// The unit of drawing: a frame that holds one full-screen textured quad. Needs the engine to be running.
double FullScreenQuadMs();

/// The app as the driver runs it, with frames that do not wait for background work. Ends the case if it cannot start.
std::unique_ptr<Driver> StartApp(const Velmora::Options& options = {});
/// Runs one of the driver's commands, and ends the case if it fails.
Engine::Json Do(Driver& driver, const std::string& command);

}  // namespace Bench

#pragma once

namespace Platform {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

/// The system's estimate of whether the internet can be reached; no proof that a server will answer.
class IReachability {
public:
    virtual ~IReachability() = default;

    virtual NetworkReachability State() const = 0;
    bool IsReachable() const { return State() != NetworkReachability::NotReachable; }
};

/// Reachable while an interface other than loopback is up, or always when the content needs no network.
class InterfaceReachability final : public IReachability {
public:
    explicit InterfaceReachability(bool isContentLocal) : isContentLocal(isContentLocal) {}

    NetworkReachability State() const override;

private:
    bool isContentLocal;
};

/// Reports what it is told to, for runs that must not depend on the machine's network.
class SwitchedReachability final : public IReachability {
public:
    explicit SwitchedReachability(bool isOn = true)
        : state(isOn ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable) {}

    NetworkReachability State() const override { return state; }

    NetworkReachability state;
};

}  // namespace Platform

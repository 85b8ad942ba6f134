/*
 * Runs timed changes of values, alone or nested in sequences. `Run` puts a shared `State` on the
 * active list and hands out a weak handle, so a handle expires once the state is dropped. Each
 * frame `UpdateAll` advances the top-level tweens through `Seek`, which works out the loop and the
 * share of it covered, and `Show` applies that share and seeks the children. A sequence owns its
 * children and drives them by its own time, so they leave the active list.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Callback.h"
#include "engine/core/RunState.h"
#include "engine/scene/Transform.h"

namespace Engine {

struct Tween::State {
    struct Child {
        float start;
        std::shared_ptr<State> tween;
    };

    // `Run` initializes the first four members by position, so their order must match its
    // arguments.
    Owner target;
    float duration = 0;
    std::function<void()> begin;  ///< Empty once called.
    std::function<void(float)> apply;
    std::vector<Child> children;
    Ease ease = Ease::OutQuad;
    Curve curve;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Callback<> completed;
    Callback<> killed;
    double elapsed = 0;
    int loop = 0;
    bool inSequence = false;
    bool over = false;

    bool IsLive() const { return !over && target.Alive(); }
    // The delay counts once, not per loop, and an endless tween counts as one pass: a delay of 1
    // and 3 loops of 2 seconds make 7.
    float Length() const { return delay + duration * float(std::max(loops, 1)); }

    // Lets finished children play again. Their `begin` stays empty, so they start from the values
    // they read the first time.
    void Rewind() {
        for (const Child& child : children) {
            child.tween->over = false;
            child.tween->Rewind();
        }
    }

    void Show(float share) {
        const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
        const float t = backwards ? 1 - share : share;
        const float eased = curve.keys.empty() ? Evaluate(ease, t) : curve.Evaluate(t);
        // Each incremental loop carries on where the last ended: halfway through `loop` 2, a
        // linear move from 0 to 10 gets 2.5 and stands at 25.
        if (apply) apply(loopType == LoopType::Incremental ? eased + float(loop) : eased);
        for (const Child& child : children) {
            // Children get the time before easing, so their own eases shape them. The check stops
            // the rest if `apply` or a child's callback kills this tween.
            if (!over) child.tween->Seek(t * duration - child.start);
        }
    }

    // `time` counts from the tween's own start, delay included; a child whose turn has not come
    // gets a negative one and stays untouched.
    void Seek(double time) {
        constexpr double ROUNDING = 1e-5;
        if (!IsLive() || time + ROUNDING < delay) return;
        // Emptied before the call, so that it cannot run twice.
        if (begin) std::exchange(begin, {})();

        const bool ends = loops != FOREVER && time + ROUNDING >= Length();
        // Loops covered so far, with a fraction. With 3 loops of 2 seconds, time 5 gives 2.5, so
        // `loop` is 2 and the share 0.5. At time 6 it gives 3, and subtracting `ends` keeps `loop`
        // at 2 with a share of 1, so the end value is shown exactly.
        const double turns = ends || duration <= 0 ? std::max(loops, 1) : std::max(time - delay, 0.0) / duration;
        if (const int reached = int(turns) - ends; std::exchange(loop, reached) != reached) Rewind();
        Show(float(turns - loop));
        // If a callback within `Show` has killed the tween, `Kill` has already reported it, and
        // completion is not.
        if (!ends || std::exchange(over, true)) return;
        completed();
        killed();
    }
};

namespace {

struct ActiveTweens {
    std::vector<std::shared_ptr<Tween::State>> tweens;
};

std::vector<std::shared_ptr<Tween::State>>& Active() {
    return RunState<ActiveTweens>::Current().tweens;
}

void Nest(Tween::State& sequence, const std::shared_ptr<Tween::State>& child, float start) {
    child->inSequence = true;
    sequence.children.push_back({start, child});
    // The length is read here once, so a child's delay and loops must be set before it is nested.
    sequence.duration = std::max(sequence.duration, start + child->Length());
}

}  // namespace

Tween Tween::Run(Owner target, float seconds, std::function<void()> begin, std::function<void(float)> apply) {
    Tween tween;
    tween.state =
        Active().emplace_back(std::make_shared<State>(std::move(target), seconds, std::move(begin), std::move(apply)));
    return tween;
}

Tween Tween::Move(Transform& transform, Vec3 worldPosition, float seconds) {
    return To(transform, &Transform::Position, &Transform::SetPosition, worldPosition, seconds);
}

Tween Tween::LocalMoveY(Transform& transform, float y, float seconds) {
    return AxisTo(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, 1, y, seconds);
}

Tween Tween::Scale(Transform& transform, float scale, float seconds) {
    return To(transform, &Transform::LocalScale, &Transform::SetLocalScale, Vec3(scale), seconds);
}

Tween Tween::RotateBy(Transform& transform, Vec3 degrees, float seconds) {
    // Shared by both callbacks: the first fills it in at the first step, the second reads it.
    auto start = std::make_shared<Quat>();
    return Run(
        &transform, seconds, [&transform, start] { *start = transform.LocalRotation(); },
        [&transform, start, degrees](float t) { transform.SetLocalRotation(*start * Euler(degrees * t)); });
}

Tween Tween::Sequence(Owner owner) {
    return Run(std::move(owner), 0, {}, {}).SetEase(Ease::Linear);
}

Tween& Tween::Append(const Tween& next) {
    const auto self = state.lock();
    if (self && next.IsActive()) Nest(*self, next.state.lock(), self->duration);
    return *this;
}

Tween& Tween::Join(const Tween& companion) {
    const auto self = state.lock();
    if (self && companion.IsActive()) {
        Nest(*self, companion.state.lock(), self->children.empty() ? 0 : self->children.back().start);
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (const auto self = state.lock()) self->ease = ease;
    return *this;
}

Tween& Tween::SetEase(Curve curve) {
    if (const auto self = state.lock()) self->curve = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (const auto self = state.lock()) self->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (const auto self = state.lock()) {
        self->loops = count;
        self->loopType = type;
    }
    return *this;
}

Tween& Tween::OnComplete(Owner owner, std::function<void()> call) {
    if (const auto self = state.lock()) self->completed = {std::move(owner), std::move(call)};
    return *this;
}

Tween& Tween::OnKill(Owner owner, std::function<void()> call) {
    if (const auto self = state.lock()) self->killed = {std::move(owner), std::move(call)};
    return *this;
}

bool Tween::IsActive() const {
    const auto self = state.lock();
    return self && self->IsLive();
}

void Tween::Kill() {
    if (!IsActive()) return;
    const auto self = state.lock();
    // Set before the callback, so that a `Kill` from inside it returns at once.
    self->over = true;
    self->killed();
}

void Tween::Restart() {
    if (!IsActive()) return;
    const auto self = state.lock();
    self->elapsed = 0;
    self->loop = 0;
    self->Rewind();
    // Before `begin` has run there is no starting value to show. Otherwise the value jumps back
    // now, not after the delay.
    if (!self->begin && self->apply) self->Show(0);
}

void Tween::UpdateAll(float seconds) {
    auto& active = Active();
    // Callbacks may start tweens and so grow the list. The count taken beforehand leaves those for
    // the next update, and `tween` stays valid because the list holds pointers.
    for (size_t i = 0, count = active.size(); i < count; ++i) {
        State& tween = *active[i];
        if (!tween.inSequence) tween.Seek(tween.elapsed += seconds);
    }
    // Tweens whose target has died are dropped here too, without completion or kill callbacks.
    std::erase_if(active, [](const auto& tween) { return tween->inSequence || !tween->IsLive(); });
}

std::unique_ptr<RunPart> Tween::MakeRunState() {
    return RunState<ActiveTweens>::Make();
}

}  // namespace Engine

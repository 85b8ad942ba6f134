/*
 * Steps small scenes frame by frame and checks the order in which components, services, routines,
 * tweens and posted work are called, then destruction, scaled waits, background answers and
 * transforms. Recorder, Service and NoteAfter append names to one shared list, which is compared
 * with the expected sequence. The tests arrange their work first, step the engine with Frames and
 * then read what was noted.
 */
#include "engine/core/Time.h"
#include "engine/core/Worker.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
    // Leaves the list empty, so that an expectation sees just the calls made since the last one.
    return std::exchange(calls, {});
}

class Recorder final : public Component {
    void Note(const char* call) { calls.push_back(Object().name + "." + call); }

    void Inject(Container&) override { Note("Inject"); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

struct Service {
    ~Service() { calls.push_back("~Service"); }
    void Initialize() { calls.push_back("Initialize"); }
    void Tick() { calls.push_back("Tick"); }
    void Dispose() { calls.push_back("Dispose"); }
};

// The note is taken by value because a coroutine keeps its parameters across the wait; a reference
// to a temporary string would dangle by the time it resumes.
Routine NoteAfter(Wait wait, std::string note) {
    co_await wait;
    calls.push_back(note);
}

using SceneTest = EngineTest;

}  // namespace

TEST_F(SceneTest, RunsASceneFromItsBuildThroughAFrameToItsEndInOrder) {
    LoadScene([](SceneObject& root, Container& container) {
        container.Bind<Service>();
        root.CreateChild("a").Add<Recorder>();
    });
    // Start is absent because it waits for the first frame. Initialize falls between Inject and
    // Awake, so a component that wakes finds its services ready.
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Inject", "Initialize", "a.Awake", "a.OnEnable"));

    // These five requests are made in another order than the frame serves them, so the list below
    // shows the frame's own order.
    Routines::Start(this, NoteAfter(EndOfFrame(), "EndOfFrame"));
    Routines::Start(this, NoteAfter(NextFrame(), "Routine"));
    Tween::Run(this, 0, {}, [](float) { calls.push_back("Tween"); });
    MainThread::Post(this, [] { calls.push_back("Posted"); });
    Scenes::Register("Next", [](SceneObject&, Container&) { calls.push_back("Next"); });
    // The load waits for the end of the frame: the old scene still gets its LateUpdate and
    // EndOfFrame, and its objects and service are gone before the new scene is built.
    Scenes::Load("Next");
    // One fixed step long, so that FixedUpdate runs exactly once.
    Frames(1, Time::FIXED_DELTA);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("Posted", "a.Start", "a.FixedUpdate", "a.Update", "Tick", "Routine", "Tween",
                            "a.LateUpdate", "EndOfFrame", "a.OnDisable", "a.OnDestroy", "Dispose", "~Service", "Next"));
    EXPECT_EQ(Scenes::ActiveName(), "Next");
}

TEST_F(SceneTest, ATemplateIsWhollyBuiltAndInjectedBeforeAnythingWakesAndItsInactivePartsWait) {
    const auto build = [](SceneObject& parent) -> SceneObject& {
        SceneObject& top = parent.CreateChild("top");
        top.Add<Recorder>();
        top.CreateChild("shown").Add<Recorder>();
        top.CreateChild("hidden").Add<Recorder>().Object().SetActive(false);
        calls.push_back("built");
        return top;
    };
    SceneObject& top = Instantiate(build, Root());
    EXPECT_THAT(TakeCalls(), ElementsAre("built", "top.Inject", "shown.Inject", "hidden.Inject", "top.Awake",
                                         "shown.Awake", "top.OnEnable", "shown.OnEnable"));

    top.SetActive(false);
    // Under an inactive parent this wakes nothing; the first Awake of the hidden part comes when
    // the parent is switched on again, while the others are only enabled anew.
    top.Find("hidden")->SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("top.OnDisable", "shown.OnDisable"));
    top.SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("hidden.Awake", "top.OnEnable", "shown.OnEnable", "hidden.OnEnable"));
}

TEST_F(SceneTest, AnObjectDestroyedInTheMiddleOfItsOwnEventTweenOrRoutineHearsNothingMore) {
    Event<> event;
    int heard = 0;
    const auto strike = [&heard](Component& victim) {
        ++heard;
        // Destroying the same object twice, and then its component, must be harmless even while
        // that component's own callback is running.
        Destroy(victim.Object());
        Destroy(victim.Object());
        Destroy(victim);
    };
    const auto forever = [](Component& victim, std::function<void(Component&)> act) -> Routine {
        while (true) {
            co_await NextFrame();
            act(victim);
        }
    };
    const std::function<void(Component&)> arrangements[] = {
        [&](Component& victim) { event.Add(&victim, [&] { strike(victim); }); },
        [&](Component& victim) { Tween::Run(&victim, 9, {}, [&](float) { strike(victim); }); },
        [&](Component& victim) { victim.StartRoutine(forever(victim, strike)); },
    };

    for (const auto& arrange : arrangements) {
        heard = 0;
        const Ref<Component> victim = Root().CreateChild("victim").Add<Component>();
        arrange(*victim);
        // One round would be enough for a single strike; the other two would catch a callback that
        // outlived its victim.
        for (int frame = 0; frame < 3; ++frame) {
            event.Raise();
            Frames();
        }
        EXPECT_EQ(heard, 1);
        EXPECT_FALSE(victim);
        EXPECT_THAT(Root().Children(), IsEmpty());
    }
}

TEST_F(SceneTest, RoutinesWaitOnScaledTimeAndEndWhenTheirObjectIsSwitchedOff) {
    Component& kept = Root().CreateChild("kept").Add<Component>();
    Component& switched = Root().CreateChild("switched").Add<Component>();
    kept.StartRoutine(NoteAfter(Seconds(1), "kept"));
    kept.StartRoutine(NoteAfter(Seconds(1), "stopped")).Stop();
    switched.StartRoutine(NoteAfter(Seconds(1), "switched"));
    switched.Object().SetActive(false);
    switched.Object().SetActive(true);

    Time::SetScale(0.5f);
    // At half speed one second of waiting takes 120 frames of 1/60 s, so 119 frames must leave the
    // list empty.
    Frames(119);
    EXPECT_THAT(calls, IsEmpty());
    Frames(1);
    EXPECT_THAT(calls, ElementsAre("kept"));
}

TEST_F(SceneTest, BackgroundWorkAnswersOnTheMainThreadUnlessItsOwnerHasGone) {
    auto leaver = std::make_unique<Tracked>();
    std::vector<int> answers;
    // An answer that arrives off the main thread is noted as 0, and the second job returns 0 if it
    // runs on the main thread, so a 2 proves both sides.
    const auto note = [&](int answer) { answers.push_back(MainThread::IsCurrent() ? answer : 0); };
    {
        Worker worker(Worker::AtExit::Finish);
        worker.Run(
            leaver.get(), [] { return 1; }, note);
        worker.Run(
            this, [] { return MainThread::IsCurrent() ? 0 : 2; }, note);
    }
    // Both jobs are done by now but their answers are not yet delivered, so the owner has to be
    // checked at delivery.
    leaver.reset();
    Frames();
    EXPECT_THAT(answers, ElementsAre(2));
}

TEST_F(SceneTest, TransformsComposeInALeftHandedSpaceAndFollowTheirParents) {
    const auto expectNear = [](Vec3 actual, Vec3 wanted) { EXPECT_LT(glm::distance(actual, wanted), 1e-3f); };
    expectNear(Euler({90, 0, 0}) * FORWARD, -UP);
    expectNear(Euler({0, 90, 0}) * FORWARD, RIGHT);
    // Fixes the order of the turns as z, x, y: right goes to up, then to forward, then back to
    // right.
    expectNear(Euler({90, 90, 90}) * RIGHT, RIGHT);

    Transform& parent = Root().CreateChild("parent").GetTransform();
    Transform& child = parent.Object().CreateChild("child").GetTransform();
    child.SetLocalPosition({0, 0, 1});
    expectNear(child.Position(), {0, 0, 1});
    parent.SetLocalPosition({5, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale(Vec3(2));
    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by 5 to (7, 0,
    // 0).
    expectNear(child.Position(), {7, 0, 0});
    expectNear(child.InverseTransformPoint(child.TransformPoint({1, 2, 3})), {1, 2, 3});

    child.Object().SetParent(Root(), true);
    expectNear(child.LocalPosition(), {7, 0, 0});
    expectNear(child.Forward(), RIGHT);
}

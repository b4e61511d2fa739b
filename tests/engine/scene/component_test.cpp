/*
 * Drives scene objects through simulated frames and compares the callbacks that a probe component
 * hears with an expected string. Each callback but the fixed step appends a word to one trace
 * shared by all probes, so the string shows order across objects as well as within one. Take
 * returns and empties the trace, which limits the next comparison to what happened since. Run()
 * lasts a single frame of 0.02 seconds.
 */
#include "support/frame_test.h"

namespace engine {
namespace {

class Probe : public Component {
public:
    using Component::Component;

    std::string Take() { return std::exchange(trace, ""); }

    // Static, so it can still be read once the probe that wrote its last words is destroyed.
    static inline std::string trace;
    std::string tag;  // Put before its frames.
    int fixedSteps = 0;
    Action whenEnabled = [] {};

private:
    void OnCreated() override { trace += "created "; }
    void OnEnabled() override {
        trace += "enabled ";
        whenEnabled();
    }
    void OnStart() override { trace += "start "; }
    void OnFrame() override { trace += tag + "frame "; }
    void OnFixedStep() override { ++fixedSteps; }
    void OnDisabled() override { trace += "disabled "; }
    void OnDestroyed() override { trace += "destroyed "; }
};

class Components : public FrameTest {
protected:
    // The static trace outlives a test, so what the previous one left must go.
    Components() { Probe::trace.clear(); }

    Object parent = Object::Create("parent");
    Object child = Object::Create("child", parent);
};

TEST_F(Components, HearOfTheirLifeInOrderAlsoThroughAnAncestor) {
    parent.SetActive(false);
    const Handle<Probe> probe = child.AddComponent<Probe>();
    // A hidden probe gets neither its start nor a frame, only the creation that adding it caused.
    Run();
    EXPECT_EQ(probe->Take(), "created ");
    EXPECT_TRUE(child.IsActive());
    EXPECT_FALSE(child.IsActiveInHierarchy());
    EXPECT_EQ(parent.GetComponentInChildren<Probe>(), probe);

    parent.SetActive(true);
    EXPECT_EQ(probe->Take(), "enabled ");
    Run(0.04);
    EXPECT_EQ(probe->Take(), "start frame frame ");

    // Release takes effect at the end of the next frame: the handle stays valid until then and the
    // probe gets one more frame.
    parent.Release();
    EXPECT_TRUE(probe);
    Run();
    // Read through the class, because the handle is dead by now and would throw.
    EXPECT_EQ(Probe::trace, "frame disabled destroyed ");
    EXPECT_FALSE(probe);
    EXPECT_FALSE(child);
    EXPECT_THROW(probe->Take(), Error);
    EXPECT_THROW(child.SetActive(true), Error);
}

TEST_F(Components, MayHideTheirObjectWhileItIsBeingShown) {
    parent.SetActive(false);
    const Handle<Probe> shy = parent.AddComponent<Probe>();
    child.AddComponent<Probe>();
    // Hides the parent halfway through showing it. The child's probe writes to the same trace, so
    // the expected string also proves that it heard nothing.
    shy->whenEnabled = [this] { parent.SetActive(false); };
    shy->Take();

    parent.SetActive(true);
    Run();
    EXPECT_EQ(shy->Take(), "enabled disabled ");
}

TEST_F(Components, StartOnceHoweverOftenTheyWereShownAndHiddenBefore) {
    parent.SetActive(false);
    const Handle<Probe> probe = child.AddComponent<Probe>();
    for (const bool shown : {true, false, true}) {
        parent.SetActive(shown);
    }
    probe->Take();
    Run();
    EXPECT_EQ(probe->Take(), "start frame ");

    // The one that started does not again, and one made after it still does.
    parent.SetActive(false);
    parent.SetActive(true);
    Object::Create("later").AddComponent<Probe>();
    probe->Take();
    Run();
    // The one start belongs to the later probe, and it precedes the frames of both.
    EXPECT_EQ(probe->Take(), "start frame frame ");
}

TEST_F(Components, GetFramesInTheOrderOfTheirCreationWhenEverTheyStarted) {
    parent.SetActive(false);
    const Handle<Probe> first = child.AddComponent<Probe>();
    const Handle<Probe> second = Object::Create("second").AddComponent<Probe>();
    first->tag = "first ";
    second->tag = "second ";
    Run();
    parent.SetActive(true);
    Probe::trace.clear();
    Run();
    // The first probe starts a frame after the second, yet its frame comes first because it was
    // added first.
    EXPECT_EQ(Probe::trace, "start first frame second frame ");
}

TEST_F(Components, FollowTheirObjectToANewParentAndCanLeaveIt) {
    const Object cupboard = Object::Create("cupboard");
    cupboard.SetActive(false);
    const Handle<Probe> probe = child.AddComponent<Probe>();
    probe->Take();

    child.SetParent(cupboard);
    EXPECT_EQ(probe->Take(), "disabled ");
    // The cupboard is now the child's parent, so this would close a circle.
    EXPECT_THROW(cupboard.SetParent(child), Error);

    probe->Remove();
    parent.Release();
    Run();
    EXPECT_FALSE(probe);
    EXPECT_TRUE(child);
}

TEST_F(Components, FixedStepsFollowGameTime) {
    const Handle<Probe> probe = child.AddComponent<Probe>();
    Run(1);
    EXPECT_EQ(probe->fixedSteps, 50);
    // Twice the speed gives 100 steps in a second instead of 50, hence 50 + 100 = 150.
    Time::SetScale(2);
    Run(1);
    EXPECT_EQ(probe->fixedSteps, 150);
    Time::SetScale(0);
    probe->Take();
    Run();
    EXPECT_EQ(probe->fixedSteps, 150);
    EXPECT_EQ(probe->Take(), "frame ");
}

}  // namespace
}  // namespace engine

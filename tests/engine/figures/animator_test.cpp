/*
 * Drives an animator through a small controller and reads the yaw of its one bone. Bools and
 * triggers choose the state, Advance moves the clip and the fade on, and the yaw tells which clip
 * plays and how far it has come.
 */
#include "engine/figures/animator.h"

#include <gtest/gtest.h>

#include "engine/base/errors.h"

namespace engine::figures {
namespace {

// One bone that yaws from one angle to another in a second.
Clip Turning(float from, float to, bool loops = false) {
    return {{{0, {{{0, from, 0}}}}, {1, {{{0, to, 0}}}}}, loops};
}

// The order is the priority: the first state whose condition holds is played, and idle, which has
// none, comes last to catch the rest.
const Controller CONTROLLER{
    {.name = "die", .onTrigger = "Died", .stays = true, .clip = Turning(0, -90)},
    {.name = "spin", .whileBool = "Spinning", .clip = Turning(0, 360)},
    {.name = "walk", .whileBool = "Walking", .fade = 0.5f, .clip = Turning(40, 40, true)},
    {.name = "hit", .onTrigger = "Hit", .clip = Turning(100, 120)},
    {.name = "idle", .fade = 0.2f, .clip = Turning(0, 20, true)},
};

float YawOf(const Animator& animator) {
    return animator.CurrentPose().turns[0].y;
}

TEST(Animator, PlaysTheFirstStateThatHolds) {
    Animator animator(CONTROLLER);
    animator.SetBool("Spinning", true);
    animator.SetBool("Walking", true);
    animator.SetTrigger("Hit");
    EXPECT_EQ(animator.State().name, "spin");

    animator.SetBool("Spinning", false);
    EXPECT_EQ(animator.State().name, "walk");
    animator.SetBool("Walking", false);
    // The hit set off during the spin is not saved up: it lapsed, and idle follows.
    EXPECT_EQ(animator.State().name, "idle");

    EXPECT_THROW(animator.SetBool("Hit", true), Error);
    EXPECT_THROW(animator.SetTrigger("Flying"), Error);
}

TEST(Animator, CrossFadesAtItsSpeedAndDoesNotRestartForABoolSetAgain) {
    Animator animator(CONTROLLER);
    animator.SetSpeed(2);
    animator.SetBool("Walking", true);
    EXPECT_FLOAT_EQ(YawOf(animator), 0);

    animator.Advance(0.125);
    // At speed 2 the 0.125 s count as 0.25 s, half of walk's fade, so the yaw is halfway from 0 to
    // 40. The pose being left stands still meanwhile.
    EXPECT_FLOAT_EQ(YawOf(animator), 20);
    animator.SetBool("Walking", true);
    animator.Advance(0.125);
    // A fade begun anew from 20 would be only at 30 here.
    EXPECT_FLOAT_EQ(YawOf(animator), 40);
}

TEST(Animator, DoesNotUnwindAFullTurn) {
    Animator animator(CONTROLLER);
    animator.SetBool("Spinning", true);
    animator.Advance(0.5);
    EXPECT_FLOAT_EQ(YawOf(animator), 180);

    animator.Advance(0.5);
    animator.SetBool("Spinning", false);
    animator.Advance(0.1);
    // Halfway through idle's fade of 0.2 s. Going from 360 back to 0 would pass 180 here; the
    // short way stays near 360.
    EXPECT_NEAR(YawOf(animator), 360, 1);
}

TEST(Animator, ATriggerPlaysOutAlikeInOneLongStepOrManyShortOnes) {
    Animator once(CONTROLLER);
    once.SetTrigger("Hit");
    // Setting a bool to what it already is must not use up the waiting trigger.
    once.SetBool("Walking", false);
    EXPECT_EQ(once.State().name, "hit");
    Animator often = once;

    once.Advance(3.5);
    for (int frame = 0; frame < 175; ++frame) {
        often.Advance(0.02);
    }

    EXPECT_EQ(once.State().name, "idle");
    // The hit takes one second, which leaves 2.5 s of idle: two loops and half of the third, from
    // 0 to 20.
    EXPECT_NEAR(YawOf(once), 10, 0.01);
    EXPECT_NEAR(YawOf(often), 10, 0.01);
}

TEST(Animator, TheDeadStayDown) {
    Animator animator(CONTROLLER);
    animator.SetTrigger("Died");
    animator.Advance(5);
    animator.SetBool("Walking", true);
    animator.SetTrigger("Died");

    // The second trigger does not start the fall again, which would begin at 0.
    EXPECT_FLOAT_EQ(YawOf(animator), -90);
}

}  // namespace
}  // namespace engine::figures

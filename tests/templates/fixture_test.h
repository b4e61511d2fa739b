/*
 * Loads a scene from the fixtures folder into the stepped window and drives it with taps and keys
 * at the places where its objects are on screen. Each action runs a few frames afterwards, so a
 * test can check the result at once.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "game/prelude.h"
#include "support/window_test.h"

// Opens one of the scenes in fixtures/, and taps and types in it as a player would.
class FixtureTest : public WindowTest {
protected:
    explicit FixtureTest(const std::string& sceneName) {
        window.GetHost().Templates().AddFolder(TORCHTOWN_FIXTURES);
        engine::Scenes::Add(sceneName);
        Run(0.1);
        scene = engine::Scenes::Root(sceneName);
    }

    void TapAt(engine::Vec2 point, double heldSeconds = 0.04) {
        WaitForButtonAt(point);
        window.Press(point);
        Run(heldSeconds);
        window.Release(point);
        Run(0.04);
    }

    // Hides the base class's Tap, which takes a point; points go to TapAt.
    void Tap(std::string_view path, double heldSeconds = 0.04) {
        TapAt(scene.Find(path).ScreenRect().Center(), heldSeconds);
    }

    // The letters go to whatever has the focus, so a test taps a field first.
    void Type(const QString& text) {
        for (const QChar letter : text) {
            window.PressKey(Qt::Key_unknown, letter);
        }
        Run(0.04);
    }

    bool IsShown(std::string_view path) const { return scene.Find(path).IsActiveInHierarchy(); }

    template <class T>
    engine::Handle<T> ComponentOf(std::string_view path) const {
        return scene.Find(path).RequireComponent<T>();
    }

    engine::Object scene;
};

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/options.h"
#include "services/achievements/local_achievements.h"
#include "services/service_hub.h"

namespace services {

// Screens that the test answers in the player's place.
struct FakeScreens final : Screens {
    engine::Task<bool> PlayAdvert(std::function<void()>) override { return Ask("advert"); }
    void CloseAdvert() override { Answer(false); }
    engine::Task<bool> AskConsent() override { return Ask("consent"); }
    engine::Task<bool> ConfirmPurchase(const Product& product) override { return Ask(product.id); }
    void ShowAchievements(std::span<const Achievement> list) override {
        overview.assign(list.begin(), list.end());
    }
    void ShowBanner(std::string, std::string, std::string text) override { shown.push_back(text); }

    engine::Task<bool> Ask(std::string what) {
        shown.push_back(std::move(what));
        question = {};
        return question.GetTask();
    }
    void Answer(bool yes) { engine::Promise<bool>(question).Resolve(yes); }

    std::vector<std::string> shown;
    std::vector<Achievement> overview;
    engine::Promise<bool> question;
};

// One player's device in a temporary folder, with the services running on it frame by frame.
class DeviceTest : public testing::Test, public engine::Lifetime {
protected:
    DeviceTest();
    ~DeviceTest() override;

    void Launch(std::unique_ptr<Transport> transport);
    void Quit();

    void Frame(double seconds = 0.02);
    // Runs frames; fails the test if that takes too long.
    void RunUntil(const std::function<bool()>& condition);
    void Settle();

    template <class T>
    T Await(const engine::Task<T>& task) {
        RunUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    // The code of the ServiceError that the task ends with, or "none".
    std::string ErrorOf(const engine::AnyTask& task);

    // Signs a guest in, and gives their private node.
    Reference SignIn();
    // A listener that notes "key=value" in `heard`.
    SnapshotHandler Note();

    backend::Options QuickBackend() const;

    std::filesystem::path folder;
    SettingsFile settings;
    FakeScreens* screens = nullptr;
    std::unique_ptr<ServiceHub> hub;
    std::string uid;
    std::vector<std::string> heard;
};

}  // namespace services

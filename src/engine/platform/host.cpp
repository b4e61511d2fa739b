/*
 * Keeps track of the current host and supplies the behaviour of one without a window. Hosts form a
 * stack: constructing one makes it current, and destroying it brings back the one before. Device
 * requests are only logged, and views are plain property stores.
 */
#include "engine/platform/host.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

Host* currentHost = nullptr;

}  // namespace

// A property that was never set gives an empty result, not an error.
std::optional<Value> UnseenView::Get(std::string_view property) {
    const auto found = properties.find(property);
    return found == properties.end() ? std::nullopt : std::optional(found->second);
}

bool UnseenView::Set(std::string_view property, const Value& value) {
    properties.insert_or_assign(std::string(property), value);
    return true;
}

Host& Host::Current() {
    if (!currentHost) {
        // The constructor itself stores the new host in currentHost, so the pointer is set by the
        // time it is dereferenced below.
        static Host windowless;
    }
    return *currentHost;
}

Host::Host() : previous(std::exchange(currentHost, this)) {}

Host::~Host() {
    // Hosts must go in the reverse order of their making, or this would restore the wrong one.
    currentHost = previous;
}

ViewTree Host::MakeTemplate(std::string_view address, View*) {
    throw Error(fmt::format("template {} cannot be made without a window", address));
}

std::unique_ptr<View> Host::MakeEmptyView(View*) {
    return std::make_unique<UnseenView>();
}

bool Host::HasTemplate(std::string_view) {
    return false;
}

Vec2 Host::ScreenSize() {
    return Screen::DESIGN_SIZE;
}

Rect Host::SafeArea() {
    // Asks the virtual ScreenSize, so a host that overrides only the size gets a matching area.
    return {0, 0, ScreenSize().x, ScreenSize().y};
}

float Host::KeyboardHeight() {
    return 0;
}

bool Host::TakesPointerAt(Vec2) {
    return false;
}

std::vector<View*> Host::ViewsAt(Vec2) {
    return {};
}

void Host::ShowToast(const std::string& text) {
    Log::Info("Toast: {}", text);
}

void Host::CopyToClipboard(const std::string& text) {
    Log::Info("Copied: {}", text);
}

void Host::OpenUrl(const std::string& url) {
    Log::Info("Opened: {}", url);
}

void Host::Vibrate() {
    Log::Info("Vibrated");
}

std::string Host::DeviceModel() {
    return "No device";
}

float Host::BatteryLevel() {
    return 1;
}

int Host::CompareText(std::string_view a, std::string_view b) {
    const int withoutCase = ChangeCase(a, false).compare(ChangeCase(b, false));
    // Texts that differ only in case are compared the other way round, which puts "a" before "A";
    // only identical texts give 0.
    return withoutCase != 0 ? withoutCase : b.compare(a);
}

std::string Host::ChangeCase(std::string_view text, bool upper) {
    std::string changed;
    // The unsigned type matters, as std::toupper is undefined for negative values other than EOF.
    for (const unsigned char letter : text) {
        changed += static_cast<char>(upper ? std::toupper(letter) : std::tolower(letter));
    }
    return changed;
}

}  // namespace engine

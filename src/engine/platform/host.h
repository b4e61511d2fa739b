#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/view.h"

namespace engine {

// An item of the host without a window. It remembers its properties and nothing else: it has no
// functions, so a call finds none, and its signals never fire.
class UnseenView : public View {
public:
    std::optional<Value> Get(std::string_view property) override;
    bool Set(std::string_view property, const Value& value) override;
    std::optional<Value> Call(std::string_view, const Value::List&) override { return {}; }
    bool Connect(std::string_view, SignalHandler) override { return true; }
    void AttachTo(View*) override {}
    void StackBefore(View&) override {}
    void StackAfter(View&) override {}
    std::optional<ViewTree> Clone(View*) override { return {}; }
    std::optional<ViewTree> Spawn(std::string_view, View*) override { return {}; }
    Rect ScreenRect() override { return {}; }
    Vec2 FromScreen(Vec2 point) override { return point; }
    void LayOutNow() override {}

private:
    std::map<std::string, Value, std::less<>> properties;
};

// What the engine needs of the renderer and the device. Game code uses Screen and Device instead.
// As it stands this is a host without a window, whose items only remember their properties; it
// serves until a real one is made, which is what tests of plain logic want.
class Host {
public:
    static Host& Current();

    Host();
    virtual ~Host();

    // `parent` null means the window. Throws an Error for an unknown or broken template.
    virtual ViewTree MakeTemplate(std::string_view address, View* parent);
    virtual std::unique_ptr<View> MakeEmptyView(View* parent);
    virtual bool HasTemplate(std::string_view address);

    virtual Vec2 ScreenSize();
    virtual Rect SafeArea();
    virtual float KeyboardHeight();
    virtual bool TakesPointerAt(Vec2 point);
    virtual std::vector<View*> ViewsAt(Vec2 point);

    // Frees what the templates' scripts hold and no longer use.
    virtual void CollectGarbage() {}

    virtual void ShowToast(const std::string& text);
    virtual void CopyToClipboard(const std::string& text);
    virtual void OpenUrl(const std::string& url);
    virtual void Vibrate();
    virtual std::string DeviceModel();
    virtual float BatteryLevel();
    virtual int CompareText(std::string_view a, std::string_view b);
    virtual std::string ChangeCase(std::string_view text, bool upper);

private:
    Host* previous;
};

}  // namespace engine

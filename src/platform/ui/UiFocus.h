#pragma once
// Play without a pointer: a focus over the screen's buttons (and the items of focus
// sources, a game's board) that keys move and press, shown by the focus ring.
//   arrows          the nearest item that way (a source may take them for its own items)
//   Tab, Shift+Tab  the next, the one before, in order: sources' items, then the buttons
//                   in reading order
//   Return, Space   press (Space goes to the sources first: a game may run on it)
// A button counts while it is shown, on the screen and on top at its centre, so a card over
// a panel keeps the focus on the card. The ring shows once a key moves the focus and goes
// when the pointer is used.
// Scanning (one switch): the focus steps on its own every `scanPace` seconds, and the
// switch (Space, Return, or the pointer, which Input then turns into Space) chooses.
// Only one focus acts at a time (the first enabled one), as with UiEventSystem.
#include "platform/base/Context.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusSource.h"
#include <optional>
#include <vector>

namespace engine {


class UiFocus : public Component {
public:
    static void Describe(Fields<UiFocus>&) {}
    static UiFocus* current() { return shared().current; }

    // Scanning for every scene from now on: a step every `seconds` (0: off).
    static void SetScanPace(float seconds);
    static float scanPace() { return shared().scanPace; }
    static bool scanning() { return shared().scanPace > 0; }
    // Seconds the scan has stood on the focused item (real seconds, as its pace).
    double scanHeld() const { return scanClock_; }

    // Sources offer their items while registered and alive.
    void AddSource(Component& source);

    struct Target {
        Ref<Button> button;
        Ref<Component> source;
        int id = 0;
        Rect screen;
        bool operator==(const Target& o) const { return button.get() == o.button.get() && source.get() == o.source.get() && id == o.id; }
    };
    // What may have the focus now, in Tab order.
    std::vector<Target> Targets() const;
    std::optional<Target> focused() const { return focus_; }
    Button* focusedButton() const { return focus_ ? focus_->button.get() : nullptr; }
    // Puts the focus on a source's item (a game moving it along its own board).
    void FocusOn(Component& source, int id);
    void ShowRing(bool on) { ringShown_ = on; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void key(Key k, const std::vector<Target>& targets);
    static const Target& initial(const std::vector<Target>& targets);
    void step(const std::vector<Target>& targets, int by);
    void arrow(const std::vector<Target>& targets, Vec2 direction);
    void moveTo(const Target& t);
    void choose();
    void scan(const std::vector<Target>& targets);

    static bool pointerTookOver();

    std::vector<Ref<Component>> sources_;
    std::optional<Target> focus_;
    bool ringShown_ = false;
    double scanClock_ = 0;
    // The bound context's (platform/base/Context.h): each simulation scans at its own pace.
    struct Shared {
        UiFocus* current = nullptr;
        float scanPace = 0;
    };
    static Shared& shared() { return Context::current().slot<Shared>(); }
};

}  // namespace engine

#pragma once
// The size a window opens at: the size asked for, or where that does not fit the display's
// usable area (less the desktop's panels and the window's own frame), the largest size of
// the same shape that does.
namespace engine {

struct WindowSize {
    int width = 0, height = 0;
    bool operator==(const WindowSize&) const = default;
};

class WindowFit {
public:
    // `usable` 0 x 0: not known, the size asked for stands.
    static WindowSize Fit(WindowSize asked, WindowSize usable);
};

}  // namespace engine

#include "platform/ui/TextEntry.h"
#include "platform/base/Clipboard.h"
#include "platform/base/Platform.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include <SDL.h>
#include <array>
#include <cctype>
#include <cmath>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {
namespace {

constexpr double kBlink = 0.5;  // seconds the caret shows, then as long hidden

// Held while typing: what a keyboard types as characters, and Return.
std::array<Key, 4> kTypingKeys{Key::Space, Key::Backspace, Key::Question, Key::Return};

#ifdef __EMSCRIPTEN__
// The page's field over the entry's rectangle (CSS pixels from the canvas's corner, y down).
EM_JS(void, PageFieldJs, (int open, float x, float y, float w, float h, const char* value, int maxLength, int upper), {
    var f = Module.gameField;
    if (!f) {
        var el = document.createElement('input');
        el.type = 'text';
        el.autocomplete = 'off';
        el.spellcheck = false;
        el.setAttribute('autocorrect', 'off');
        el.id = 'game-text-field';
        // Seen by nobody: the game draws the words; 16 px keeps a phone from zooming in.
        el.style.cssText = 'position:fixed;z-index:3;opacity:0.01;border:0;padding:0;margin:0;' +
                           'font-size:16px;background:transparent;color:transparent;caret-color:transparent;';
        // The keys stay with the field (the game's own key reader would take Backspace
        // from it); Return and Escape go on to the game, which submits or closes.
        el.addEventListener('keydown', function(e) {
            if (e.key !== 'Enter' && e.key !== 'Escape') e.stopPropagation();
        });
        document.body.appendChild(el);
        f = Module.gameField = { el: el, changed: false, open: false };
        el.addEventListener('input', function() { f.changed = true; });
    }
    if (!open) {
        if (f.open) f.el.blur();
        f.el.style.display = 'none';
        f.open = false;
        return;
    }
    var c = Module.canvas.getBoundingClientRect();
    f.el.style.left = (c.left + x) + 'px';
    f.el.style.top = (c.top + y) + 'px';
    f.el.style.width = w + 'px';
    f.el.style.height = h + 'px';
    f.el.maxLength = maxLength;
    f.el.setAttribute('autocapitalize', upper ? 'characters' : 'off');
    var words = UTF8ToString(value);
    if (!f.changed && f.el.value !== words) f.el.value = words;
    if (!f.open) {
        f.el.style.display = 'block';
        f.open = true;
        f.el.focus({ preventScroll: true });  // a desktop browser types at once; a phone waits for a touch
    }
});

// 1 with the field's words in `buffer` when the player changed them since the last look.
EM_JS(int, PageFieldTakeJs, (char* buffer, int size), {
    var f = Module.gameField;
    if (!f || !f.changed) return 0;
    f.changed = false;
    stringToUTF8(f.el.value, buffer, size);
    return 1;
});

EM_JS(double, PagePixelRatioJs, (), {
    var c = Module.canvas;
    return c.clientWidth ? c.width / c.clientWidth : 1;
});

EM_JS(double, PageDrawableHeightJs, (), { return Module.canvas.height; });

void PageField(bool open, float x, float y, float w, float h, const std::string& value, int maxLength, bool upper) {
    PageFieldJs(open ? 1 : 0, x, y, w, h, value.c_str(), maxLength, upper ? 1 : 0);
}

// The field's words when the player changed them since the last look.
bool PageFieldChanged(std::string& value) {
    static char buffer[1024];
    if (!PageFieldTakeJs(buffer, static_cast<int>(sizeof buffer))) return false;
    value = buffer;
    return true;
}

void PlaceField(const TextEntry& entry) {
    auto* rect = entry.object().GetComponent<RectTransform>();
    if (!rect) return;
    // Overlay rectangles are in drawable pixels, y up; the page's are CSS pixels, y down.
    const auto corners = rect->worldCorners();
    const double ratio = PagePixelRatioJs();
    const float r = static_cast<float>(ratio > 0 ? ratio : 1);
    const float drawableHeight = static_cast<float>(PageDrawableHeightJs());
    PageField(true, corners[0].x / r, (drawableHeight - corners[2].y) / r, (corners[2].x - corners[0].x) / r,
              (corners[2].y - corners[0].y) / r, entry.value(), entry.maxLength, entry.upperCase);
}
#endif

}  // namespace

void TextEntry::setValue(const std::string& text) {
    value_.clear();
    append(text);
    changed_ = false;
    shownSince_ = Time::realtime();
    show();
}

bool TextEntry::append(const std::string& text) {
    bool took = false;
    for (char c : text) {
        if (static_cast<int>(value_.size()) >= maxLength) break;
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) continue;
        if (upperCase && u < 0x80) c = static_cast<char>(std::toupper(u));
        if (!allowed.empty() && allowed.find(c) == std::string::npos) continue;
        value_ += c;
        took = true;
    }
    return took;
}

void TextEntry::OnEnable() {
    for (int k = static_cast<int>(Key::A); k <= static_cast<int>(Key::Z); ++k) Input::Hold(this, static_cast<Key>(k));
    for (Key k : kTypingKeys) Input::Hold(this, k);
    // SDL sends text on the desktop anyway; a system with a screen keyboard shows it now.
    if (!Platform::kBrowser && SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
    shownSince_ = Time::realtime();
    show();
}

void TextEntry::OnDisable() {
    Input::Release(this);
    submitted_ = changed_ = false;
#ifdef __EMSCRIPTEN__
    PageField(false, 0, 0, 0, 0, "", 0, false);
#else
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasScreenKeyboardSupport()) SDL_StopTextInput();
#endif
}

void TextEntry::Update() {
    submitted_ = Input::GetHeldKeyDown(this, Key::Return);
    changed_ = false;
#ifdef __EMSCRIPTEN__
    std::string typed;
    if (PageFieldChanged(typed)) {
        const std::string was = value_;
        value_.clear();
        append(typed);
        changed_ = value_ != was;
    }
    PlaceField(*this);
#else
    if (Input::GetHeldKeyDown(this, Key::Backspace) && !value_.empty()) {
        // The last character, whole: a UTF-8 sequence's continuation bytes go with it.
        size_t end = value_.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(value_[end]) & 0xC0) == 0x80) --end;
        value_.erase(end);
        changed_ = true;
    }
    if (Input::GetKey(Key::Ctrl) && Input::GetHeldKeyDown(this, Key::V)) changed_ |= append(Clipboard::Get());
    // Ctrl+V types no "v" (SDL sends none with Ctrl held, a replay might).
    else if (!Input::GetKey(Key::Ctrl)) changed_ |= append(Input::typed());
#endif
    if (changed_) shownSince_ = Time::realtime();
    show();
}

void TextEntry::show() {
    Text* text = shown.get();
    if (!text) return;
    const bool caret = std::fmod(Time::realtime() - shownSince_, 2 * kBlink) < kBlink;
    const std::string words = value_ + (caret ? "|" : "");
    // Set only on a change: a set Text is drawn again.
    if (text->text() != words) text->setText(words);
}

}  // namespace engine

#pragma once
// Marks an object that only a desktop program has, such as a quit button: a browser page
// is left through the browser, and quitting inside it would leave a frozen picture. In the
// browser build the object switches itself off as it wakes.
#include "platform/base/Platform.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Object.h"

namespace engine {

class DesktopOnly : public Component {
public:
    static void Describe(Fields<DesktopOnly>&) {}
    void Awake() override {
        if (Platform::kBrowser) object().SetActive(false);
    }
};

}  // namespace engine

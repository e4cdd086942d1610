#pragma once
// Stacks the rectangles of its object's children from the top down in sibling order, each
// centred across, with a padding above the first and a spacing between neighbours.
// Inactive children keep their place, so a hidden child leaves a gap instead of letting
// the others slide (whatever was told the others' places stays right).
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "platform/scene/TransformListener.h"

namespace engine {

class VerticalLayout : public Component, public TransformListener {
public:
    static void Describe(Fields<VerticalLayout>& f);

    float padding() const { return padding_; }
    float spacing() const { return spacing_; }
    void setPadding(float p) { padding_ = p; Arrange(); }
    void setSpacing(float s) { spacing_ = s; Arrange(); }

    // Places every child now; runs by itself when the children are reordered and once a
    // frame, which catches children that came or went.
    void Arrange();

    void OnFieldsLoaded() override { Arrange(); }
    void Update() override { Arrange(); }
    void OnTransformChanged() override;

private:
    float padding_ = 0;
    float spacing_ = 0;
    bool arranging_ = false;
};

}  // namespace engine

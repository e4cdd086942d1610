#pragma once
// The left column of the game scene's buttons under the home and mute buttons. Where the
// screen is too narrow for a column beside the grid (the grid reaches down the screen's
// left edge), a button that would cover the grid moves up into a row along the top,
// beside the home button, where the grid leaves room. Laid out again when the screen's
// size changes. On a phone every button grows to a fingertip's size and the column spreads
// with it (home and mute keep their places at the top).
#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"
#include <vector>

class SideColumn_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SideColumn_SC>& f);

protected:
    void Update() override;

private:
    // Canvas units: the column's centre line and top centre, the pitch between centres.
    engine::Vec2 topCentre{40, -40};
    float pitch = 72;
    // The buttons it lays out and, for each, its place in the column (home's is 0, mute's
    // 1); two buttons never shown together may share a place.
    std::vector<engine::Ref<engine::RectTransform>> buttons;
    std::vector<int> places;
    // The grid's cells in world units, which no button may cover.
    engine::Vec2 gridMin{-0.5f, -5.5f}, gridMax{7.5f, 0.5f};

    engine::Vec2 laidOutFor{-1, -1};
};

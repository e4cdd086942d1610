#pragma once
// One icon of the block panel: shows the sprite of its block kind and, when the first touch
// comes down on it, hands out its block and hides until the block comes back.
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Template.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include <string>
#include <vector>

class PlayerItemImage_CS : public engine::Behaviour {
public:
    static void Describe(engine::Fields<PlayerItemImage_CS>& f);

    // Tells the icon which player block template it stands for and dresses it.
    void Init(engine::Template* passedObj);

    engine::Template* assigned() const { return assignedObj; }
    bool canMove() const { return canMoveBlocks; }

    // Makes this icon's block, tells it where home is, and hides the icon until it comes
    // back; the block's object, or null (with an error line) when there is none to make.
    engine::Object* HandOut();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    friend class PlayerBlocksBuilder;  // stops filling the panel after a name without '_'
    void DisableButtons();
    engine::Sprite* findRelativeSprite(const std::string& name) const;

    engine::Template* assignedObj = nullptr;
    engine::RectTransform* imageRectTrans = nullptr;  // a component of our own object
    // Element w - 1 holds world w's icons, one per block kind, named after the kind.
    std::vector<std::vector<engine::Sprite*>> spriteWorlds;
    std::vector<std::string> splitString;
    bool canMoveBlocks = true;
};

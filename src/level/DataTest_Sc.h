#pragma once
// A level author's aid: lays out one text file of rows and cells as plain cubes and
// writes what it read to the console. Nothing in the game uses it.
#include "platform/scene/Assets.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Template.h"

class DataTest_Sc : public engine::Behaviour {
public:
    static void Describe(engine::Fields<DataTest_Sc>& f);

protected:
    void Start() override;

private:
    engine::TextAsset* csvFile = nullptr;
    int rowCount = 0;
    int columnCount = 0;
    engine::Template* Bq = nullptr;
    engine::Template* otherBq = nullptr;
};

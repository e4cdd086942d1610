/*
 * On start, cuts the text asset into rows and cells, logs them and places one template per cell.
 * rowCount and columnCount are upper limits, so a shorter text or row just ends sooner.
 */
#include "level/DataTest_Sc.h"
#include "level/TextCut.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneManager.h"

using namespace engine;

void DataTest_Sc::Describe(Fields<DataTest_Sc>& f) {
    f.field("csvFile", &DataTest_Sc::csvFile)
        .field("rowCount", &DataTest_Sc::rowCount)
        .field("columnCount", &DataTest_Sc::columnCount)
        .field("Bq", &DataTest_Sc::Bq)
        .field("otherBq", &DataTest_Sc::otherBq);
}

void DataTest_Sc::Start() {
    if (!csvFile) return;
    auto rows = CutText(csvFile->text, '\n');
    std::string all;
    for (int r = 0; r < rowCount && static_cast<size_t>(r) < rows.size(); ++r) {
        Log::Info(rows[static_cast<size_t>(r)] + "\t");
        auto cells = CutText(rows[static_cast<size_t>(r)], ',');
        for (int c = 0; c < columnCount && static_cast<size_t>(c) < cells.size(); ++c) {
            const std::string& cell = cells[static_cast<size_t>(c)];
            Log::Info(std::to_string(c) + "\t");
            // The cell is compared whole: whatever is not exactly "CubeBase", an empty cell
            // included, gets otherBq.
            Template* t = cell == "CubeBase" ? Bq : otherBq;
            if (cell == "CubeBase") Log::Info(cell + "\t");
            // Rows go downwards: row 2, column 3 stands at (3, -2, 0).
            if (t) Instantiate(t, Vec3{static_cast<float>(c), static_cast<float>(-r), 0}, Quat::identity());
            all += cell + "\t";
        }
    }
    Log::Info(all);
}

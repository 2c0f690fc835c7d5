// Any bytes as a level file the editor opens: building the editor's toys
// and scene items from what the reader made of it must not crash, and the
// level the editor then writes the game reads without leaving anything out
// or reading a word as unknown.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <irrlicht.h>
#include "editor/app/EditorGlobals.h"
#include "editor/level/LevelFile.h"
#include "editor/level/LoadReport.h"
#include "editor/level/SceneSection.h"
#include "editor/toys/ToyManager.h"
#include "extensions/EngineHandles.h"
#include "platform/DataLookup.h"
#include "platform/ImageLoader.h"

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// The editor's parts that open a level, on a headless device; the meshes
// are found when the run starts in a built work tree.
struct EditorParts {
    EditorParts()
    {
        irr::SIrrlichtCreationParameters params;
        params.DriverType = irr::video::EDT_NULL;
        params.LoggingLevel = irr::ELL_NONE;
        setEngineHandles(irr::createDeviceEx(params));
        check(device != nullptr);
        tolvar::mountDataFolder(device->getFileSystem());
        tolvar::installImageDecoder(device);
        editor::toyManager = new editor::ToyManager();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static EditorParts parts;
    tolvar::LevelDescription level;
    if (!tolvar::readLevelText(std::string(reinterpret_cast<const char*>(data), size), level, nullptr))
        return 0;
    editor::toyManager->clear();
    editor::clearScene();
    editor::LoadReport report;
    editor::buildLevel(level, report);
    check(editor::toyManager->toys.size() <= static_cast<size_t>(tolvar::MaxToysPerLevel));

    tolvar::LevelDescription written;
    check(tolvar::readLevelText(editor::levelText(), written, nullptr));
    check(written.skipped == 0 && written.notes == 0);
    check(written.toys.size() <= level.toys.size() && written.scene.size() <= level.scene.size());
    return 0;
}

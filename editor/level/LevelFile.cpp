#include "editor/level/LevelFile.h"

#include <cstring>
#include "editor/app/EditorGlobals.h"
#include "editor/level/LoadReport.h"
#include "editor/level/SceneSection.h"
#include "editor/toys/ToyManager.h"
#include "format/LevelNames.h"
#include "format/XmlLoad.h"
#include "platform/AtomicFile.h"

namespace editor {

std::string levelText()
{
    TiXmlDocument doc;
    doc.InsertEndChild(TiXmlDeclaration("1.0", "utf-8", ""));
    using namespace tolvar::level_names;
    TiXmlElement* level = doc.InsertEndChild(TiXmlElement(Level))->ToElement();
    TiXmlElement* scene = level->InsertEndChild(TiXmlElement(Scene))->ToElement();
    saveScene(*scene);
    TiXmlElement* toys = level->InsertEndChild(TiXmlElement(Toys))->ToElement();
    if (toyManager)
        toyManager->saveToys(toys);
    TiXmlPrinter printer;
    printer.SetIndent("    ");
    printer.SetLineBreak("\n");
    doc.Accept(&printer);
    return printer.Str();
}

bool readLevelDocument(const std::string& path, TiXmlDocument& doc, std::string& why)
{
    if (!tolvar::loadXmlFile(path, doc, why))
        return false;
    if (!doc.FirstChildElement(tolvar::level_names::Level)) {
        why = "no level element";
        return false;
    }
    return true;
}

void buildLevel(const TiXmlDocument& doc, LoadReport& report)
{
    using namespace tolvar::level_names;
    const TiXmlElement* level = doc.FirstChildElement(Level);
    if (!level)
        return;
    for (const TiXmlElement* e = level->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (std::strcmp(e->Value(), Scene) == 0)
            loadScene(*e, report);
        else if (std::strcmp(e->Value(), Toys) == 0 && toyManager)
            toyManager->loadToys(e, report);
    }
}

bool writeLevelFile(const std::string& path, const std::string& text)
{
    return !path.empty() && tolvar::writeFileAtomically(path, text);
}

}  // namespace editor

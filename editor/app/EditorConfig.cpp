#include "editor/app/EditorConfig.h"

#include <cstring>
#include <string>
#include <tinyxml.h>
#include "editor/app/EditorGlobals.h"
#include "format/XmlLoad.h"

namespace editor {

const char* const ConfigPath = "Data/config.xml";

bool loadConfig(const char* path)
{
    TiXmlDocument doc;
    std::string why;
    if (!config || !tolvar::loadXmlFile(path, doc, why))
        return false;
    const TiXmlElement* root = doc.FirstChildElement("configuration");
    if (!root)
        return false;
    for (const TiXmlElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (std::strcmp(e->Value(), "graphics") != 0)
            continue;
        const char* driver = e->Attribute("driver");
        // There is no Direct3D here: a configuration made for it still opens
        // the editor, on OpenGL, as the game does.
        if (driver && (std::strcmp(driver, "opengl") == 0 || std::strcmp(driver, "directx") == 0))
            config->videoDriver = irr::video::EDT_OPENGL;
    }
    return true;
}

}  // namespace editor

/*
 * Reads the settings file into a Config record and writes the record back into that same file.
 * Loading parses the file, takes each known attribute that is present, leaves absent ones as they
 * were, and then forces the fields it clamps into their ranges. Saving re-reads the file and
 * changes only attributes of elements already in it, so elements and attributes it does not know
 * are kept. The printed result must parse again before one atomic write replaces the file. The
 * no-argument forms work on the program-wide config and return 0 when it is null.
 */
#include "app/ConfigFile.h"

#include <tinyxml.h>
#include <sys/stat.h>
#include <cstdio>
#include <cerrno>
#include <climits>
#include <cstring>
#include "format/XmlLoad.h"
#include "platform/AtomicFile.h"

const char* const ConfigFilePath = "Data/config.xml";
// Set as the reason only when stat reports that the file does not exist, so callers can tell a
// first start from a damaged file by comparing against it.
const char* const ConfigFileMissing = "it is missing";

namespace {

const int DriverDirect3D9 = 4;
const int DriverOpenGL = 5;
const char* const languageWords[] = {"en", "fr", "de", "pl"};
const int languageCount = 4;

// These are exactly the six characters isspace accepts in the C locale, tested directly so the
// process locale has no effect.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// A missing attribute keeps the value the record already holds.
void readInt(const TiXmlElement* element, const char* name, int& field)
{
    // parseConfigInt never fails, so a non-numeric text sets the field to 0; only loadConfig's
    // later clamping brings it into range.
    if (const char* text = element->Attribute(name))
        field = parseConfigInt(text);
}

int clampInt(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

// A width or height of 0 would ask X for an impossible window; such a
// value means the desktop size, like 0 itself.
int sanitizedResolution(int resolution)
{
    // Example: 1024 x 768 is stored as (1024 << 16) | 768 = 67109632; a value with no low 16 bits,
    // such as 1024 << 16, has height 0 and becomes 0.
    int width = resolution >> 16;
    int height = resolution & 0xFFFF;
    return (width <= 0 || height <= 0) ? 0 : resolution;
}

void clampToRanges(Config& cfg)
{
    cfg.soundVolume = clampInt(cfg.soundVolume, 0, 100);
    cfg.musicVolume = clampInt(cfg.musicVolume, 0, 100);
    // Any nonzero value becomes 1, so the record and the file it is saved to hold only 0 or 1.
    cfg.fullscreen = cfg.fullscreen != 0 ? 1 : 0;
    cfg.graphicsDetail = clampInt(cfg.graphicsDetail, 0, 2);
    cfg.resolution = sanitizedResolution(cfg.resolution);
}

void readGraphics(const TiXmlElement* element, Config& cfg)
{
    readInt(element, "fullscreen", cfg.fullscreen);
    readInt(element, "advanced", cfg.graphicsDetail);
    readInt(element, "resolution", cfg.resolution);
    // Only the two known words change the driver; any other word, or no attribute, keeps the
    // current value.
    if (const char* driver = element->Attribute("driver")) {
        if (std::strcmp(driver, "opengl") == 0)
            cfg.videoDriver = DriverOpenGL;
        else if (std::strcmp(driver, "directx") == 0)
            cfg.videoDriver = DriverDirect3D9;
    }
}

void readLanguage(const TiXmlElement* element, Config& cfg)
{
    const char* word = element->Attribute("language");
    // The null check in the loop condition covers a missing attribute; an unknown word leaves the
    // language unchanged.
    for (int i = 0; word && i < languageCount; ++i) {
        if (std::strcmp(word, languageWords[i]) == 0)
            cfg.language = i;
    }
}

void writeGraphics(TiXmlElement* element, const Config& cfg)
{
    element->SetAttribute("fullscreen", cfg.fullscreen);
    element->SetAttribute("advanced", cfg.graphicsDetail);
    element->SetAttribute("resolution", cfg.resolution);
    // A driver code other than the two known ones leaves the file's existing attribute as it is.
    if (cfg.videoDriver == DriverOpenGL)
        element->SetAttribute("driver", "opengl");
    else if (cfg.videoDriver == DriverDirect3D9)
        element->SetAttribute("driver", "directx");
}

void writeLanguage(TiXmlElement* element, const Config& cfg)
{
    if (cfg.language >= 0 && cfg.language < languageCount)
        element->SetAttribute("language", languageWords[cfg.language]);
}

TiXmlElement* configurationElement(TiXmlDocument& doc, const std::string& path, std::string& why)
{
    // On a parse failure the reason comes from loadXmlFile, and it is replaced by
    // ConfigFileMissing only when stat fails with ENOENT; a file that exists but does not parse
    // keeps the parser's reason.
    if (!tolvar::loadXmlFile(path, doc, why)) {
        struct stat info;
        if (::stat(path.c_str(), &info) != 0 && errno == ENOENT)
            why = ConfigFileMissing;
        return nullptr;
    }
    // The element belongs to doc, so callers must keep doc alive while they use it.
    TiXmlElement* root = doc.FirstChildElement("configuration");
    if (!root)
        why = "it has no <configuration> element";
    return root;
}

}  // namespace

int parseConfigInt(const char* text)
{
    const char* p = text;
    while (isBlank(*p))
        ++p;
    // Example: "  -42x" skips the blanks, notes the sign, reads 4 then 2, stops at x and gives
    // -42.
    bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        // Capping at INT_MAX + 1 keeps the long long from overflowing on long digit runs and lets
        // "-2147483648" reach INT_MIN exactly; a positive result of INT_MAX + 1 comes back as
        // INT_MAX.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    return static_cast<int>(value > INT_MAX ? INT_MAX : value);
}

int loadConfig(const std::string& path, Config& cfg)
{
    std::string why;
    return loadConfig(path, cfg, why);
}

int loadConfig(const std::string& path, Config& cfg, std::string& why)
{
    TiXmlDocument doc;
    const TiXmlElement* root = configurationElement(doc, path, why);
    if (!root)
        return 0;
    // The root's default attribute fills showOptionsDialog; saveConfig writes it back as 0.
    readInt(root, "default", cfg.showOptionsDialog);
    // Children are matched by name. A setting whose element is missing keeps its prior value; a
    // repeated element is read again, so the last one wins.
    for (const TiXmlElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const std::string& name = e->ValueStr();
        if (name == "sound")
            readInt(e, "volume", cfg.soundVolume);
        else if (name == "music")
            readInt(e, "volume", cfg.musicVolume);
        else if (name == "graphics")
            readGraphics(e, cfg);
        else if (name == "language")
            readLanguage(e, cfg);
    }
    // Clamping comes after every read, so values from any element order end in range.
    clampToRanges(cfg);
    return 1;
}

int saveConfig(const std::string& path, const Config& cfg)
{
    TiXmlDocument doc;
    std::string why;
    // Saving needs the existing file: a missing or unparsable file is never recreated, and nothing
    // is written.
    TiXmlElement* root = configurationElement(doc, path, why);
    if (!root) {
        // The choices still hold for this run.
        std::fprintf(stderr, "The settings are not saved: %s\n", why.c_str());
        return 0;
    }
    root->SetAttribute("default", 0);
    // Only elements already in the file are updated, so a setting with no element there is not
    // saved.
    for (TiXmlElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const std::string& name = e->ValueStr();
        if (name == "sound")
            e->SetAttribute("volume", cfg.soundVolume);
        else if (name == "music")
            e->SetAttribute("volume", cfg.musicVolume);
        else if (name == "graphics")
            writeGraphics(e, cfg);
        else if (name == "language")
            writeLanguage(e, cfg);
    }
    TiXmlPrinter printer;
    doc.Accept(&printer);
    // Odd bytes kept from the file can print into text that no longer
    // parses; writing it would cost the player the game's next start, so
    // the old file stays as it is.
    TiXmlDocument check;
    if (!tolvar::parseXmlText(printer.Str(), check, why) || !check.FirstChildElement("configuration"))
        return 0;
    if (tolvar::writeFileAtomically(path, printer.Str(), &why))
        return 1;
    // A pipe or a folder put in the file's place since it was read stays
    // as the user made it.
    std::fprintf(stderr, "The settings are not saved: %s %s\n", path.c_str(), why.c_str());
    return 0;
}

int loadConfig()
{
    std::string why;
    return loadConfig(why);
}

int loadConfig(std::string& why)
{
    // The program-wide record is null until its owner creates it.
    if (!config) {
        why = "no settings record";
        return 0;
    }
    return loadConfig(ConfigFilePath, *config, why);
}

// Without a program-wide record it returns 0 and leaves the file untouched.
int saveConfig() { return config ? saveConfig(ConfigFilePath, *config) : 0; }

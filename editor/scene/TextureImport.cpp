#include "editor/scene/TextureImport.h"

#include <filesystem>
#include "editor/app/Messages.h"
#include "format/GeneratedFiles.h"
#include "format/LevelLimits.h"
#include "platform/AtomicFile.h"
#include "platform/FileChoice.h"
#include "platform/ImageDecoder.h"
#include "platform/ImageHeader.h"
#include "platform/NameText.h"
#include "platform/RegularFile.h"

namespace fs = std::filesystem;

namespace editor {

const char* const TextureFolder = "Data/Texture/";

namespace {

std::wstring shown(const std::string& path)
{
    return L"\"" + tolvar::displayText(path) + L"\"";
}

// Only a regular file is read (a named pipe would block the editor for
// ever), its size known before a byte is.
bool readWhole(const std::string& path, std::string& bytes)
{
    std::string why;
    return tolvar::readRegularFile(path, tolvar::MaxImageFileBytes, bytes, why);
}

// Whether the game can show the picture: its header checked and its pixels
// decoded as the game's texture loader does, so a file the game would
// refuse (leaving a white sky) is refused here. False with the reason, in
// the words of the game's log.
bool isPictureTheGameShows(const std::string& image, std::string& why)
{
    irr::video::IImage* decoded = tolvar::decodeImage(videoDriver, image.data(), image.size(), why);
    if (!decoded)
        return false;
    decoded->drop();
    return true;
}

void copyThenAdopt(const std::string& image, const std::string& stored,
                   const std::function<void(const std::string&)>& adopted)
{
    if (!tolvar::writeFileAtomically(stored, image)) {
        reportError(L"Cannot copy the image to " + shown(stored) + L".");
        return;
    }
    if (adopted)
        adopted(stored);
}

}  // namespace

tolvar::FileDialogRequest imageRequest()
{
    return tolvar::FileDialogRequest{L"Load image", {{L"Image File(*.png)", "*.png"}}, "", "", {}};
}

void adoptTexture(const std::string& picked, std::function<void(const std::string& stored)> adopted)
{
    const std::string name = fs::path(picked).filename().string();
    const std::string stored = TextureFolder + name;
    if (name.empty() || !tolvar::isUsableTexturePath(stored)) {
        reportError(L"The image name " + shown(name) + L" cannot be used in a level: the game takes paths of at most "
                    + std::to_wstring(tolvar::MaxTexturePathBytes) + L" bytes without control characters.");
        return;
    }
    std::string image;
    if (!readWhole(picked, image)) {
        reportError(L"Cannot read the image " + shown(picked) + L".");
        return;
    }
    std::string why;
    if (!isPictureTheGameShows(image, why)) {
        reportError(L"The image " + shown(picked) + L" cannot be used in a level:\n" + tolvar::displayText(why) + L".");
        return;
    }
    // A picture picked in the texture folder itself is taken where it is,
    // once checked like any other: being there makes no file a picture.
    std::error_code error;
    if (tolvar::isRegularFile(stored) && fs::equivalent(picked, stored, error)) {
        adopted(stored);
        return;
    }
    std::string existing;
    // The game's own textures are never replaced, not even while the file
    // is missing: shipped levels show them, and the next build would put
    // the generated file back over the author's picture. The very same
    // picture replaces nothing.
    if (tolvar::isGeneratedFile(stored)) {
        if (tolvar::isRegularFile(stored) && readWhole(stored, existing) && existing == image) {
            adopted(stored);
            return;
        }
        reportError(L"The name " + shown(name) + L" belongs to one of the game's own images.\n"
                    L"Rename the picture and load it again.");
        return;
    }
    fs::create_directories(TextureFolder, error);
    // What is in the texture's place but no regular file (a pipe, a
    // device) is no texture: the copy replaces it.
    if (!fs::exists(stored, error) || (!tolvar::isRegularFile(stored) && !fs::is_directory(stored, error))) {
        copyThenAdopt(image, stored, adopted);
        return;
    }
    if (readWhole(stored, existing) && existing == image) {
        adopted(stored);
        return;
    }
    if (!fileDialog) {
        reportError(shown(stored) + L" already exists.");
        return;
    }
    fileDialog->askYesNo(L"Load image", shown(stored) + L" already exists.\nReplace it with the picked image?",
                         [image, stored, adopted](bool yes) {
                             if (yes)
                                 copyThenAdopt(image, stored, adopted);
                         });
}

}  // namespace editor

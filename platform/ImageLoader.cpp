#include "platform/ImageLoader.h"

#include <new>
#include <string>
#include <irrlicht.h>
#include "platform/ImageDecoder.h"
#include "platform/ImageHeader.h"
#include "platform/RegularFile.h"
#include "platform/SafeReadFile.h"

namespace tolvar {

namespace {

// Asked first for every image file the engine opens (the last loader added
// is asked first), by name and by contents, so every file comes here. How
// a file is handed over and withdrawn: platform/SafeReadFile.h.
class ImageDecoderLoader : public irr::video::IImageLoader {
public:
    explicit ImageDecoderLoader(irr::video::IVideoDriver* driver, irr::ILogger* logger)
        : driver(driver), logger(logger)
    {
    }

    bool isALoadableFileExtension(const irr::io::path&) const override { return true; }
    // Claiming every file ends the engine's second pass (by contents) here:
    // it returns what this loader returns without asking another.
    bool isALoadableFileFormat(irr::io::IReadFile*) const override { return true; }

    irr::video::IImage* loadImage(irr::io::IReadFile* file) const override
    {
        if (!file)
            return nullptr;
        std::string why;
        irr::video::IImage* image = nullptr;
        SafeReadFile* ours = dynamic_cast<SafeReadFile*>(file);
        if (ours) {
            // Refused by the first pass already: no second word about it.
            if (ours->withdrawn())
                return nullptr;
            image = decodeOurs(*ours, why);
        } else {
            image = decodeForeign(file, why);
        }
        if (image)
            return image;
        tellOnce(file, why);
        if (ours)
            ours->withdraw();
        return nullptr;
    }

private:
    // A file of the data folder's archive: refused there with its reason,
    // checked there, or neither (a file it did not take for an image).
    irr::video::IImage* decodeOurs(const SafeReadFile& file, std::string& why) const
    {
        if (!file.refusedBecause().empty()) {
            why = file.refusedBecause();
            return nullptr;
        }
        const size_t size = static_cast<size_t>(file.getSize());
        if (file.imageHeaderChecked())
            return decodeCheckedImage(driver, file.contents(), size, why);
        return decodeImage(driver, file.contents(), size, why);
    }

    // A file the data archive did not open: only the engine's own data at
    // start (its built-in font, read before this loader is installed) or a
    // process that reads its files without the data archive (a generator, a
    // test). Decoded the same way; a refused one cannot be hidden from the
    // engine's readers that claim its name, so only our own files may come
    // this way.
    irr::video::IImage* decodeForeign(irr::io::IReadFile* file, std::string& why) const
    {
        const long size = file->getSize();
        if (size <= 0) {
            why = "empty";
            return nullptr;
        }
        if (static_cast<unsigned long>(size) > MaxImageFileBytes) {
            why = refusalWords(FileRefusal::TooLarge, MaxImageFileBytes);
            return nullptr;
        }
        std::string bytes;
        try {
            bytes.resize(static_cast<size_t>(size));
        } catch (const std::bad_alloc&) {
            why = "no memory to read it";
            return nullptr;
        }
        if (!file->seek(0) || file->read(&bytes[0], static_cast<irr::u32>(size)) != size) {
            why = "cannot be read";
            return nullptr;
        }
        return decodeImage(driver, bytes.data(), bytes.size(), why);
    }

    // A refused file is told once. One of ours is withdrawn after this, and
    // its second asking ends above; one that is not ours cannot be marked,
    // and the engine's second pass (by contents) asks for the very same
    // file again, so the last one told is remembered, by its address and,
    // since a freed file's address is reused, by its name.
    void tellOnce(const irr::io::IReadFile* file, const std::string& why) const
    {
        const std::string name = file->getFileName().c_str();
        if (logger && (file != lastRefused || name != lastRefusedName))
            logger->log(("Image " + name + " not loaded: " + why).c_str(), irr::ELL_WARNING);
        lastRefused = file;
        lastRefusedName = name;
    }

    irr::video::IVideoDriver* driver;
    irr::ILogger* logger;
    mutable const irr::io::IReadFile* lastRefused = nullptr;
    mutable std::string lastRefusedName;
};

}  // namespace

void installImageDecoder(irr::IrrlichtDevice* device)
{
    irr::video::IVideoDriver* driver = device ? device->getVideoDriver() : nullptr;
    if (!driver)
        return;
    const irr::u32 count = driver->getImageLoaderCount();
    if (count && dynamic_cast<ImageDecoderLoader*>(driver->getImageLoader(count - 1)))
        return;
    ImageDecoderLoader* loader = new ImageDecoderLoader(driver, device->getLogger());
    driver->addExternalImageLoader(loader);
    loader->drop();
}

}  // namespace tolvar

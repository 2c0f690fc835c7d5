/*
 * Supplies skin tests with a silent null-driver Irrlicht device, dropped in its destructor, and a
 * temporary folder named from the process id and a per-process counter, so that folders made in
 * one run get different names.
 */
#include "SkinTestSupport.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

NullDevice::NullDevice() : device(irr::createDevice(irr::video::EDT_NULL))
{
    device->getLogger()->setLogLevel(irr::ELL_NONE);
}

NullDevice::~NullDevice()
{
    device->drop();
}

ScratchFolder::ScratchFolder()
{
    static int counter = 0;
    path = (std::filesystem::temp_directory_path() /
            ("tolvar-skin-" + std::to_string(getpid()) + "-" + std::to_string(counter++))).string();
    std::filesystem::create_directories(path);
}

ScratchFolder::~ScratchFolder()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(path, error);
}

std::string ScratchFolder::write(const std::string& relative, const std::string& text) const
{
    const std::filesystem::path file = std::filesystem::path(path) / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
    return file.string();
}

// Writing generated files so unchanged assets keep their timestamps.
#pragma once

#include <string>

namespace assetgen {

// Creates the file's folders and writes bytes, unless the file already holds
// exactly these bytes.
bool writeFileIfChanged(const std::string& path, const std::string& bytes);

bool readFile(const std::string& path, std::string& bytes);

} // namespace assetgen

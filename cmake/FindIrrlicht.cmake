# Debian's Irrlicht ships neither a CMake module nor a pkg-config file.
find_path(Irrlicht_INCLUDE_DIR irrlicht.h PATH_SUFFIXES irrlicht)
find_library(Irrlicht_LIBRARY NAMES Irrlicht)
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Irrlicht REQUIRED_VARS Irrlicht_LIBRARY Irrlicht_INCLUDE_DIR)
if(Irrlicht_FOUND AND NOT TARGET Irrlicht::Irrlicht)
  find_package(OpenGL REQUIRED)
  add_library(Irrlicht::Irrlicht UNKNOWN IMPORTED)
  set_target_properties(Irrlicht::Irrlicht PROPERTIES
    IMPORTED_LOCATION ${Irrlicht_LIBRARY}
    INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${Irrlicht_INCLUDE_DIR}
    INTERFACE_INCLUDE_DIRECTORIES ${Irrlicht_INCLUDE_DIR}
    INTERFACE_LINK_LIBRARIES OpenGL::GL)
endif()

// The asset generator: makes every registered mesh and texture under the
// given output root (the repository root by default, so files land in Data/).
#include "kit/FileOutput.h"
#include "kit/Registry.h"
#include "kit/XWriter.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>
#include <string>

namespace {

// Casting to unsigned char keeps tolower defined for bytes above 127.
std::string lowerCase(std::string s)
{
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The game looks files up without regard to case, so two names that differ
// only in case would shadow each other.
bool namesAreDistinct(const std::vector<std::string>& paths)
{
    std::set<std::string> seen;
    bool ok = true;
    for (const std::string& p : paths)
        if (!seen.insert(lowerCase(p)).second) {
            std::fprintf(stderr, "assetgen: %s is registered twice (names ignore case)\n", p.c_str());
            ok = false;
        }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    // With no argument the root is empty, so paths resolve from the working directory.
    const std::string root = argc > 1 ? std::string(argv[1]) + "/" : std::string();
    const auto meshes = assetgen::registeredMeshes();
    const auto textures = assetgen::registeredTextures();

    std::vector<std::string> paths;
    std::set<std::string> texturePaths;
    for (const auto& m : meshes)
        paths.push_back(m.path);
    for (const auto& t : textures) {
        paths.push_back(t.path);
        // Texture paths are stored lowercased so that part textures can be matched against them
        // ignoring case.
        texturePaths.insert(lowerCase(t.path));
    }
    bool ok = namesAreDistinct(paths);

    assetgen::PngEncoder encoder;
    // Without the encoder nothing can be written, so the program exits at once with status 1.
    if (!encoder.ready()) {
        std::fprintf(stderr, "assetgen: the engine's null driver is not available\n");
        return 1;
    }
    for (const auto& t : textures) {
        std::string bytes;
        // If encoding fails, the write is skipped and the same error is printed.
        if (!encoder.encode(t.make(), bytes) || !assetgen::writeFileIfChanged(root + t.path, bytes)) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", t.path.c_str());
            ok = false;
        }
    }
    for (const auto& m : meshes) {
        assetgen::Model model = m.make();
        for (const auto& part : model.parts) {
            const std::string& tex = part.material.texture;
            // An unknown texture is reported, but the mesh is still written.
            if (!tex.empty() && !texturePaths.count(lowerCase(tex))) {
                std::fprintf(stderr, "assetgen: %s uses %s, which nothing generates\n", m.path.c_str(), tex.c_str());
                ok = false;
            }
        }
        std::string error;
        if (!assetgen::writeXFile(model, root + m.path, error)) {
            std::fprintf(stderr, "assetgen: %s: %s\n", m.path.c_str(), error.c_str());
            ok = false;
        }
    }
    std::printf("assetgen: %zu meshes, %zu textures%s\n", meshes.size(), textures.size(), ok ? "" : " (with errors)");
    // The exit status is nonzero if any check or write failed, even though every asset was
    // attempted.
    return ok ? 0 : 1;
}

// Textures of the land globe and its decoration ball: green felt for the
// table top, lacquered cherry wood for the half-globe, and a classic
// stitched football.
#include "kit/Image.h"
#include "kit/Paint.h"
#include "kit/Registry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using assetgen::Colour;
using assetgen::Vec3;
using assetgen::rgb;

// Tiles every 10 units of the land top.
assetgen::Image felt()
{
    return assetgen::paintImage(256, 256, [](double u, double v) {
        Colour c = assetgen::mix(rgb(70, 168, 64), rgb(108, 198, 82), assetgen::mottle(u, v, 4, 4, 41));
        return assetgen::scale(c, 0.92 + 0.16 * assetgen::grain(u, v, 128, 42));
    });
}

// u goes once round the globe, v from the lip down to the bottom: the grain
// runs round in wide, wandering rings with fine streaks along them, under a
// warm lacquer; a painted trim band sits right under the felt.
assetgen::Image wood()
{
    const int w = 1024, h = 256;
    assetgen::Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double u = (x + 0.5) / w, v = (y + 0.5) / h;
            double wander = assetgen::tiledFbm(u * 5, v * 2, 5, 1 << 20, 4, 51);
            double ring = std::fmod(v * 9 + wander * 2.2, 1.0);
            // Late wood: a dark thin line at the end of each ring.
            double late = assetgen::smoothstep(0.70, 0.92, ring) * (1 - assetgen::smoothstep(0.92, 1.0, ring));
            double streak = assetgen::tiledFbm(u * 160, v * 48, 160, 1 << 20, 2, 52);
            Colour c = assetgen::mix(rgb(204, 112, 58), rgb(168, 78, 38), 0.55 * late + 0.35 * streak);
            c = assetgen::mix(c, rgb(126, 54, 28), 0.5 * late * streak);
            double trim = assetgen::smoothstep(0.035, 0.045, v) * (1 - assetgen::smoothstep(0.085, 0.095, v));
            c = assetgen::mix(c, rgb(250, 200, 40), trim);
            c.a = 1;
            image.at(x, y) = c;
        }
    return image;
}

// The truncated icosahedron: dark pentagons round the 12 icosahedron
// vertices, white hexagons round the 20 face centres. A direction belongs to
// the face whose plane its ray meets first.
struct FootballFaces {
    std::vector<Vec3> normals;
    std::vector<double> distances;
    std::vector<bool> pentagon;

    FootballFaces()
    {
        const double phi = (1 + std::sqrt(5.0)) / 2;
        std::vector<Vec3> ico;
        for (double a : {-1.0, 1.0})
            for (double b : {-phi, phi}) {
                ico.push_back({0, a, b});
                ico.push_back({a, b, 0});
                ico.push_back({b, 0, a});
            }
        std::vector<Vec3> centres;
        const double edge = 2.0;
        for (size_t i = 0; i < ico.size(); ++i)
            for (size_t j = i + 1; j < ico.size(); ++j)
                for (size_t k = j + 1; k < ico.size(); ++k) {
                    auto close = [&](const Vec3& p, const Vec3& q) { return std::fabs((p - q).length() - edge) < 1e-6; };
                    if (close(ico[i], ico[j]) && close(ico[j], ico[k]) && close(ico[i], ico[k]))
                        centres.push_back((ico[i] + ico[j] + ico[k]).normalized());
                }
        for (const Vec3& v : ico) {
            normals.push_back(v.normalized());
            pentagon.push_back(true);
            distances.push_back(0);
        }
        for (const Vec3& c : centres) {
            normals.push_back(c);
            pentagon.push_back(false);
            distances.push_back(0);
        }
        // Plane distance of a face = the largest projection of a truncation
        // vertex on its normal; truncation vertices sit a third along edges.
        std::vector<Vec3> corners;
        for (size_t i = 0; i < ico.size(); ++i)
            for (size_t j = 0; j < ico.size(); ++j)
                if (i != j && std::fabs((ico[i] - ico[j]).length() - edge) < 1e-6)
                    corners.push_back(ico[i] * (2.0 / 3.0) + ico[j] * (1.0 / 3.0));
        for (size_t f = 0; f < normals.size(); ++f) {
            double best = 0;
            for (const Vec3& p : corners)
                best = std::max(best, p.dot(normals[f]));
            distances[f] = best;
        }
    }
};

assetgen::Image football()
{
    static const FootballFaces faces;
    const int w = 1024, h = 512;
    assetgen::Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Vec3 d = assetgen::sphereDirection((x + 0.5) / w, (y + 0.5) / h);
            // Highest and second highest of dot / distance: the face hit and
            // how close the seam to its neighbour is.
            double first = -1, second = -1;
            size_t face = 0;
            for (size_t f = 0; f < faces.normals.size(); ++f) {
                double s = d.dot(faces.normals[f]) / faces.distances[f];
                if (s > first) {
                    second = first;
                    first = s;
                    face = f;
                } else if (s > second) {
                    second = s;
                }
            }
            double seam = 1.0 - assetgen::smoothstep(0.004, 0.014, (first - second) / first);
            double scuff = assetgen::fbm3(d * 9.0, 3, 61) - 0.5;
            Colour c = faces.pentagon[face] ? rgb(34, 36, 44) : rgb(246, 246, 240);
            c = assetgen::scale(c, 1.0 + 0.06 * scuff);
            // Panels bulge slightly: a touch darker towards their seams.
            c = assetgen::scale(c, 1.0 - 0.10 * assetgen::smoothstep(0.05, 0.0, (first - second) / first));
            c = assetgen::mix(c, rgb(90, 92, 100), seam * 0.85);
            c.a = 1;
            image.at(x, y) = c;
        }
    return image;
}

const assetgen::TextureEntry landFelt("Data/Texture/land-felt.png", felt);
const assetgen::TextureEntry landWood("Data/Texture/land-wood.png", wood);
const assetgen::TextureEntry footballSkin("Data/Texture/soccerball.png", football);

} // namespace

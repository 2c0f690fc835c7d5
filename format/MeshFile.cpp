/*
 * Checks a text mesh file strictly before the engine's loader sees it, and loads only files that
 * pass. Checker walks the text with one cursor, top down: the header, then frames holding an
 * optional matrix, meshes and nested frames; each mesh has its vertices, faces, normals, texture
 * coordinates and materials; then comes at most one animation set whose animations name frames
 * already seen. Every reading step returns false at the first fault and keeps that reason with its
 * line. loadCheckedMesh returns a cached mesh of that name or reads the file's bytes, and
 * loadCheckedMeshBytes checks them and hands those same bytes to the engine.
 */
#include "format/MeshFile.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_set>
#include <vector>
#include <irrlicht.h>
#include "platform/DataLookup.h"
#include "platform/SafeReadFile.h"

namespace tolvar {

namespace mesh_text {

// The file must begin with these 16 bytes exactly; HeaderLength leaves out the terminating zero of
// the array.
const char Header[] = "xof 0303txt 0032";
const size_t HeaderLength = sizeof Header - 1;
// A buffer's indices are 16 bits wide; one material per mesh block makes a
// block one buffer.
const uint32_t MaxVertices = 65534;
// Every number must lie within plus or minus a million; number() refuses anything larger in
// magnitude, whatever its block.
const double MaxValue = 1.0e6;
const long MaxDigits = 16;
const long MaxExponentDigits = 3;
// A key time above this is refused by field() as it reads the digits.
const uint32_t MaxKeyTime = 1000000;
const size_t MaxNameLength = 128;
const size_t MaxTextureNameLength = 255;
// frame() refuses a nested frame once depth + 1 reaches this, so with the top frame at depth 0 the
// deepest frame allowed is at depth 7.
const int MaxFrameDepth = 8;

// The values of each key type: rotation (a quaternion), scale, position
// and matrix; type 3 is no key type of the format.
int keyValues(uint32_t type)
{
    // A result of 0 marks every type the checker refuses; animationKey uses it as its test.
    switch (type) {
    case 0: return 4;
    case 1: return 3;
    case 2: return 3;
    case 4: return 16;
    default: return 0;
    }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Carriage returns count as blanks, so CRLF line ends pass; only '\n' advances the line count.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// Names use ASCII letters, digits and underscore only, and never begin with a digit.
bool isNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isNamePart(char c) { return isNameStart(c) || isDigit(c); }
// What may follow a number or a name: the engine's loader reads on from
// there, so nothing else may be glued to it.
bool endsToken(char c) { return isBlank(c) || c == ';' || c == ',' || c == '{' || c == '}'; }

// Shows a byte in a reason: printable non-space ASCII in single quotes, anything else as two hex
// digits, so a tab becomes "byte 0x09".
std::string shown(char c)
{
    if (c >= 0x21 && c <= 0x7e)
        return std::string("'") + c + "'";
    static const char hex[] = "0123456789abcdef";
    const unsigned char b = static_cast<unsigned char>(c);
    return std::string("byte 0x") + hex[b >> 4] + hex[b & 15];
}

// A strict reader of the text the mesh generator writes. Every reading
// operation returns false once something is wrong; the first fault is kept
// in `why`.
class Checker {
public:
    // Every read is bounded by `end`, so the text needs no terminating zero; `start` is kept only
    // for the size and the header.
    Checker(const char* text, size_t size) : start(text), p(text), end(text + size) {}

    bool file();
    std::string why;

private:
    // Only the first reason is kept; later failures on the way out still return false but leave
    // `why` as it is, with the line where the fault was seen.
    bool fail(const std::string& what)
    {
        if (why.empty())
            why = what + " at line " + std::to_string(line);
        return false;
    }
    // "<what> in the <where> of <block>"
    bool failIn(const char* where, const std::string& what)
    {
        // For instance "cut short in the vertex list of mesh BallMesh"; with no block being read,
        // the " of" part is left out.
        return fail(what + " in the " + where + (block.empty() ? "" : " of " + block));
    }
    bool cutShort(const char* where) { return failIn(where, "cut short"); }
    // Tells the end of the text apart from a wrong byte, so a truncated file reads as cut short.
    bool unexpected(const char* where) { return p == end ? cutShort(where) : failIn(where, "unexpected " + shown(*p)); }

    void skipBlanks()
    {
        // The only place that advances `line`, so every reason counts lines through the blanks
        // skipped before it.
        for (; p < end && isBlank(*p); ++p)
            if (*p == '\n')
                ++line;
    }
    // The next character after blanks, 0 at the end (a zero byte in the
    // text is never what a caller looks for).
    char peek()
    {
        skipBlanks();
        return p < end ? *p : 0;
    }
    // Skips blanks, then consumes exactly that one character or fails.
    bool expect(char c, const char* where)
    {
        skipBlanks();
        if (p == end || *p != c)
            return unexpected(where);
        ++p;
        return true;
    }
    bool integer(uint32_t& value, const char* where, uint32_t max = UINT32_MAX);
    // An integer ended by a semicolon: a count, a key's type or time.
    bool field(uint32_t& value, const char* where, uint32_t max = UINT32_MAX)
    {
        return integer(value, where, max) && expect(';', where);
    }
    // A count of at least one, then that many entries of three numbers:
    // the vertices, the normals.
    bool vectors(uint32_t& count, const char* where, const char* none, uint32_t max = UINT32_MAX);
    bool number(double& value, const char* where);
    bool name(std::string_view& out, const char* where);
    bool textureName(const char* where);
    // The keyword of the next block, which must be `wanted`; `place` names
    // where it stands for the reason.
    bool blockOf(const char* wanted, const char* where, const std::string& place);

    // `count` entries separated by commas and ended by a semicolon.
    template <class Entry>
    bool list(uint32_t count, const char* where, Entry entry);
    // The head of a block after its keyword: an optional name, then "{".
    bool openBlock(const char* where, std::string_view* blockName, bool nameRequired);
    bool numbers(int count, char separator, const char* where, double min = -MaxValue, double max = MaxValue);
    bool colour(int components, const char* where);

    bool frame(int depth);
    bool frameMatrix();
    bool mesh();
    bool faces(uint32_t count, const char* where, uint32_t bound, const char* named, std::vector<uint8_t>& corners,
               bool repeat);
    bool normals(uint32_t faceCount, std::vector<uint8_t>& corners);
    bool textureCoords(uint32_t vertices);
    bool materials(uint32_t faceCount);
    bool material();
    bool animationSet();
    bool animation();
    bool animationKey();

    const char* const start;
    const char* p;
    const char* const end;
    int line = 1;
    // The block being read, for the reasons: "mesh BallMesh".
    std::string block;
    // The views point into the checked text, which outlives the Checker in checkMeshText; names
    // must be unique across the whole file, not only among siblings.
    std::unordered_set<std::string_view> frames;
    // Lets each frame be animated at most once.
    std::unordered_set<std::string_view> animatedFrames;
    // Counts Mesh blocks across the whole file: it numbers unnamed meshes, allows the animation
    // set only after one, and refuses a file without any.
    int meshes = 0;
};

// Digits are summed in 64 bits and tested against `max` after each one, so the sum never
// overflows: v stays at most UINT32_MAX before it is multiplied by ten. With max 65534, "65535"
// fails on its fifth digit. There is no sign, and leading zeros are accepted.
bool Checker::integer(uint32_t& value, const char* where, uint32_t max)
{
    skipBlanks();
    if (p == end || !isDigit(*p))
        return unexpected(where);
    uint64_t v = 0;
    for (; p < end && isDigit(*p); ++p) {
        v = v * 10 + static_cast<uint64_t>(*p - '0');
        if (v > max)
            return failIn(where, "a number above " + std::to_string(max));
    }
    // A token glued to other bytes, such as "12x", is refused rather than read in part.
    if (p < end && !endsToken(*p))
        return unexpected(where);
    value = static_cast<uint32_t>(v);
    return true;
}

bool Checker::number(double& value, const char* where)
{
    skipBlanks();
    const char* const first = p;
    // -digits[.digits][e[+-]digits]: what the engine's number reader reads
    // whole, and no other form (no "nan", no "+1", no ".5"). It scales the
    // fraction by a table of 17 powers of ten and gives up on a run of
    // digits beyond the float range, reading the rest as the next number:
    // so a run holds at most 16 digits, an exponent at most 3.
    if (p < end && *p == '-')
        ++p;
    // A run that is too long is noted but reported only after the whole token has been shaped, so
    // a malformed token gets its shape reason first.
    bool tooLong = false;
    auto digits = [this, &tooLong](long most) {
        const char* from = p;
        while (p < end && isDigit(*p))
            ++p;
        tooLong = tooLong || p - from > most;
        return p > from;
    };
    // The integer part is required, which refuses ".5" and "+1".
    if (!digits(MaxDigits))
        return unexpected(where);
    if (p < end && *p == '.') {
        ++p;
        if (!digits(MaxDigits))
            return unexpected(where);
    }
    // An exponent may carry a sign but needs at least one digit: "1e" fails here.
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < end && (*p == '-' || *p == '+'))
            ++p;
        if (!digits(MaxExponentDigits))
            return unexpected(where);
    }
    if (p < end && !endsToken(*p))
        return unexpected(where);
    if (tooLong)
        return failIn(where, "a number of more digits than the engine's loader reads");
    // from_chars sees only the form checked above. "1e999" has a valid shape, but from_chars
    // reports it out of range, so it is refused as a number beyond a million.
    const std::from_chars_result read = std::from_chars(first, p, value, std::chars_format::general);
    if (read.ec != std::errc() || !std::isfinite(value) || std::fabs(value) > MaxValue)
        return failIn(where, "a number beyond " + std::to_string(static_cast<long>(MaxValue)));
    return true;
}

// The view points into the text without copying it; names longer than 128 characters are refused
// after the scan.
bool Checker::name(std::string_view& out, const char* where)
{
    skipBlanks();
    if (p == end || !isNameStart(*p))
        return unexpected(where);
    const char* const first = p;
    while (p < end && isNamePart(*p))
        ++p;
    if (p < end && !endsToken(*p))
        return unexpected(where);
    if (static_cast<size_t>(p - first) > MaxNameLength)
        return failIn(where, "a name longer than " + std::to_string(MaxNameLength) + " characters");
    out = std::string_view(first, static_cast<size_t>(p - first));
    return true;
}

// The name sits in double quotes with no escapes or blanks. Only name characters, '.', '/' and '-'
// are allowed, so a stray quote or a space ends or breaks it.
bool Checker::textureName(const char* where)
{
    if (!expect('"', where))
        return false;
    const char* const first = p;
    while (p < end && *p != '"') {
        if (!isNamePart(*p) && *p != '.' && *p != '/' && *p != '-')
            return unexpected(where);
        ++p;
    }
    if (p == end)
        return cutShort(where);
    const std::string_view file(first, static_cast<size_t>(p - first));
    // A leading slash, or ".." anywhere in the name (even "a..b"), is refused along with empty and
    // overlong names.
    if (file.empty() || file.size() > MaxTextureNameLength)
        return failIn(where, "a file name of " + std::to_string(file.size()) + " characters");
    // The engine opens the file named: one of the data folder, never a
    // device or a file outside it.
    if (file[0] == '/' || file.find("..") != std::string_view::npos)
        return failIn(where, "a file outside the data folder");
    // Steps past the closing quote.
    ++p;
    // The engine's loader wants the semicolon right after the quote.
    if (p == end || *p != ';')
        return unexpected(where);
    ++p;
    return true;
}

// Keywords are compared exactly, with letter case; `place` only goes into the reason.
bool Checker::blockOf(const char* wanted, const char* where, const std::string& place)
{
    std::string_view keyword;
    if (!name(keyword, where))
        return false;
    if (keyword != wanted)
        return fail("an unexpected block " + std::string(keyword) + " in " + place);
    return true;
}

// A count of 0 reads nothing, not even the closing semicolon; the callers refuse zero counts where
// it matters.
template <class Entry>
bool Checker::list(uint32_t count, const char* where, Entry entry)
{
    for (uint32_t i = 0; i < count; ++i) {
        if (!entry(i))
            return false;
        // Entries are separated by ',' and the last is closed by ';'. With a count of 3, a ';'
        // after the second entry gives "fewer entries than the count of 3", and a ',' after the
        // third gives "more entries".
        const bool last = i + 1 == count;
        skipBlanks();
        if (p < end && *p == (last ? ';' : ',')) {
            ++p;
            continue;
        }
        if (p < end && *p == ';')
            return failIn(where, "fewer entries than the count of " + std::to_string(count));
        if (p < end && *p == ',')
            return failIn(where, "more entries than the count of " + std::to_string(count));
        return unexpected(where);
    }
    return true;
}

// A name is read only when one stands before the brace or when `nameRequired`; `blockName` is left
// untouched when there is none, which mesh() relies on to number unnamed meshes.
bool Checker::openBlock(const char* where, std::string_view* blockName, bool nameRequired)
{
    if (peek() != '{' || nameRequired) {
        std::string_view named;
        if (!name(named, where))
            return false;
        if (blockName)
            *blockName = named;
    }
    return expect('{', where);
}

// Values are separated by `separator` and the last is closed by ';', so numbers(3, ';') reads
// "1;2;3;". The bounds in the reason are cast to int, giving "0 to 1" for colours.
bool Checker::numbers(int count, char separator, const char* where, double min, double max)
{
    for (int i = 0; i < count; ++i) {
        double value = 0;
        if (!number(value, where))
            return false;
        if (value < min || value > max)
            return failIn(where, "a value outside " + std::to_string(static_cast<int>(min)) + " to " +
                                     std::to_string(static_cast<int>(max)));
        if (!expect(i + 1 < count ? separator : ';', where))
            return false;
    }
    return true;
}

// The engine turns each component into a byte without clamping it.
bool Checker::colour(int components, const char* where)
{
    // Each component must lie within 0 to 1, and one more ';' closes the record: four components
    // read as "1;0.5;0;1;;".
    return numbers(components, ';', where, 0.0, 1.0) && expect(';', where);
}

bool Checker::file()
{
    const size_t size = static_cast<size_t>(end - start);
    // The size is checked before any byte is compared.
    if (size > MaxMeshFileBytes)
        return fail("larger than " + std::to_string(MaxMeshFileBytes >> 20) + " MiB");
    // The comparison covers only the bytes present, so it never reads past the end: "abc" is not a
    // text mesh, while a true prefix such as "xof 03" falls through to the next test.
    if (std::memcmp(start, Header, size < HeaderLength ? size : HeaderLength) != 0)
        return fail(std::string("not a text mesh: it does not begin with \"") + Header + "\"");
    if (size < HeaderLength)
        return fail("cut short in its header");
    p += HeaderLength;
    // The header must be followed by a blank or the end of the text, so "xof 0303txt 0032x" is
    // refused.
    if (p < end && !isBlank(*p))
        return fail("unexpected " + shown(*p) + " after its header");
    bool animated = false;
    // At the top level only Frame blocks may stand, then at most one AnimationSet after at least
    // one mesh; nothing may follow the set.
    for (skipBlanks(); p < end; skipBlanks()) {
        std::string_view keyword;
        const char* const at = p;
        const bool word = name(keyword, "file");
        // name() may have recorded a reason for a byte that is no name; clearing it lets the
        // top-level reason below take its place.
        why.clear();
        if (word && keyword == "Frame" && !animated) {
            if (!frame(0))
                return false;
            continue;
        }
        // Setting `animated` makes any later Frame or second set fall through to the refusal.
        if (word && keyword == "AnimationSet" && !animated && meshes > 0) {
            animated = true;
            if (!animationSet())
                return false;
            continue;
        }
        // Points the reason back at the start of the refused token; the line is unchanged because
        // the blanks were already skipped.
        p = at;
        return fail(meshes > 0 ? "bytes after its last block" : "no frame where the first one belongs");
    }
    // A file holding only frames without meshes ends here.
    if (meshes == 0)
        return fail("no mesh after its header");
    return true;
}

bool Checker::frame(int depth)
{
    std::string_view frameName;
    if (!openBlock("frame", &frameName, true))
        return false;
    // A duplicate name anywhere in the file is refused, because animations find frames by name
    // alone.
    if (!frames.insert(frameName).second)
        return fail("two frames named " + std::string(frameName));
    // The enclosing block's name is saved and restored on success, so reasons after a nested frame
    // name the right block.
    const std::string outer = block;
    block = "frame " + std::string(frameName);
    bool first = true;
    for (;; first = false) {
        if (peek() == '}') {
            ++p;
            break;
        }
        std::string_view keyword;
        if (!name(keyword, "body"))
            return false;
        // A transform matrix is allowed only as a frame's first item, and only once; an empty
        // frame "{}" is accepted.
        if (keyword == "FrameTransformMatrix" && first) {
            if (!frameMatrix())
                return false;
        } else if (keyword == "Mesh") {
            if (!mesh())
                return false;
        } else if (keyword == "Frame") {
            // This test comes before the recursion, so a deeply nested file fails without
            // descending further.
            if (depth + 1 >= MaxFrameDepth)
                return fail("frames nested deeper than " + std::to_string(MaxFrameDepth));
            if (!frame(depth + 1))
                return false;
        } else {
            return fail("an unknown block " + std::string(keyword) + " in " + block);
        }
    }
    block = outer;
    return true;
}

// Sixteen comma-separated numbers, the last closed by ';', then one more ';' and the closing
// brace: "...,1;;}".
bool Checker::frameMatrix()
{
    return openBlock("frame matrix", nullptr, false) && numbers(16, ',', "frame matrix") &&
           expect(';', "frame matrix") && expect('}', "frame matrix");
}

bool Checker::mesh()
{
    std::string_view meshName;
    if (!openBlock("mesh", &meshName, false))
        return false;
    // Counting before the body is read gives an unnamed second mesh the name "mesh 2" in reasons.
    ++meshes;
    const std::string outer = block;
    block = meshName.empty() ? "mesh " + std::to_string(meshes) : "mesh " + std::string(meshName);

    uint32_t vertices = 0;
    // At least one vertex and at most 65534, so every index fits the engine's 16-bit buffers.
    if (!vectors(vertices, "vertex list", "no vertex", MaxVertices))
        return false;

    uint32_t faceCount = 0;
    if (!field(faceCount, "face list"))
        return false;
    // A face count of 0 would make list() read nothing, so it is refused here.
    if (faceCount == 0)
        return failIn("face list", "no face");
    // Each face's corner count, which its normals' face must repeat.
    std::vector<uint8_t> corners;
    if (!faces(faceCount, "face list", vertices, "vertex", corners, false))
        return false;

    bool haveNormals = false, haveCoords = false, haveMaterials = false;
    // The three sub-blocks may come in any order, each at most once; a repeat falls to the
    // unexpected-block branch.
    while (peek() != '}') {
        std::string_view keyword;
        if (!name(keyword, "body"))
            return false;
        bool ok = false;
        if (keyword == "MeshNormals" && !haveNormals) {
            haveNormals = ok = normals(faceCount, corners);
        } else if (keyword == "MeshTextureCoords" && !haveCoords) {
            haveCoords = ok = textureCoords(vertices);
        } else if (keyword == "MeshMaterialList" && !haveMaterials) {
            haveMaterials = ok = materials(faceCount);
        } else {
            return fail("an unexpected block " + std::string(keyword) + " in " + block);
        }
        if (!ok)
            return false;
    }
    // Consumes the '}' that peek() found.
    ++p;
    // All three sub-blocks are required; the reason names the first one missing, in the order
    // normals, coordinates, materials.
    if (!haveNormals || !haveCoords || !haveMaterials)
        return fail(block + " lacks its " +
                    (!haveNormals ? "normals" : !haveCoords ? "texture coordinates" : "material list"));
    block = outer;
    return true;
}

bool Checker::vectors(uint32_t& count, const char* where, const char* none, uint32_t max)
{
    if (!field(count, where, max))
        return false;
    if (count == 0)
        return failIn(where, none);
    return list(count, where, [this, where](uint32_t) { return numbers(3, ';', where); });
}

// Each face: its corner count, then that many indices below `bound`. The
// mesh's own list keeps the corner counts; its normals' list (`repeat`)
// must give each face the same count again.
bool Checker::faces(uint32_t count, const char* where, uint32_t bound, const char* named,
                    std::vector<uint8_t>& corners, bool repeat)
{
    // In the mesh's own list each face has 3 or 4 corners and records that count. With 4 vertices,
    // the face "3;0,1,4;" fails as "face 0 naming vertex 4 of 4".
    auto face = [&](uint32_t f) {
        uint32_t n = 0;
        if (!field(n, where))
            return false;
        // In `repeat` mode, corners[f] is in range because normals() has already checked that the
        // normal face count equals the mesh's face count.
        if (repeat ? n != corners[f] : n < 3 || n > 4)
            return failIn(where, "face " + std::to_string(f) + " of " + std::to_string(n) + " corners" +
                                     (repeat ? " where the mesh's has " + std::to_string(corners[f]) : ""));
        if (!repeat)
            corners.push_back(static_cast<uint8_t>(n));
        for (uint32_t k = 0; k < n; ++k) {
            uint32_t index = 0;
            if (!integer(index, where) || !expect(k + 1 < n ? ',' : ';', where))
                return false;
            if (index >= bound)
                return failIn(where, "face " + std::to_string(f) + " naming " + named + " " + std::to_string(index) +
                                         " of " + std::to_string(bound));
        }
        return true;
    };
    return list(count, where, face);
}

// Any count of normals of at least one; the normal faces then index that count, not the vertices.
bool Checker::normals(uint32_t faceCount, std::vector<uint8_t>& corners)
{
    uint32_t count = 0;
    if (!openBlock("normal list", nullptr, false) || !vectors(count, "normal list", "no normal"))
        return false;
    uint32_t normalFaces = 0;
    if (!field(normalFaces, "normal face list"))
        return false;
    if (normalFaces != faceCount)
        return failIn("normal face list", std::to_string(normalFaces) + " faces for the mesh's " +
                                              std::to_string(faceCount));
    // Each normal face must have the same corner count as the mesh face at the same position.
    return faces(normalFaces, "normal face list", count, "normal", corners, true) && expect('}', "normal list");
}

// Exactly one pair per vertex, each value within plus or minus a million.
bool Checker::textureCoords(uint32_t vertices)
{
    uint32_t count = 0;
    if (!openBlock("texture coordinates", nullptr, false) || !field(count, "texture coordinates"))
        return false;
    // The engine writes them into the vertices, one after the other.
    if (count != vertices)
        return failIn("texture coordinates", std::to_string(count) + " of them for " + std::to_string(vertices) +
                                                 " vertices");
    return list(count, "texture coordinates", [this](uint32_t) { return numbers(2, ';', "texture coordinates"); }) &&
           expect('}', "texture coordinates");
}

// The counts come first: 1 to faceCount materials, and exactly one index per face, each below the
// material count. Then exactly that many Material blocks follow, and every material must be used.
// With 2 faces indexed "0,0;" and 2 materials, material 1 is refused as used by no face.
bool Checker::materials(uint32_t faceCount)
{
    uint32_t count = 0, indexed = 0;
    if (!openBlock("material list", nullptr, false) || !field(count, "material list") ||
        !field(indexed, "material list"))
        return false;
    // A material no face uses makes an empty buffer, over which no body can be built.
    if (count == 0 || count > faceCount)
        return failIn("material list",
                      std::to_string(count) + " materials for " + std::to_string(faceCount) + " faces");
    if (indexed != faceCount)
        return failIn("material list", "materials for " + std::to_string(indexed) + " faces of " +
                                           std::to_string(faceCount));
    // Marked by the index reader; checked only after the material blocks have been read.
    std::vector<bool> used(count, false);
    auto index = [this, count, &used](uint32_t f) {
        uint32_t m = 0;
        if (!integer(m, "material list"))
            return false;
        if (m >= count)
            return failIn("material list", "face " + std::to_string(f) + " naming material " + std::to_string(m) +
                                               " of " + std::to_string(count));
        used[m] = true;
        return true;
    };
    if (!list(indexed, "material list", index))
        return false;
    // An early '}' means fewer Material blocks than the count declared.
    for (uint32_t m = 0; m < count; ++m) {
        if (peek() == '}')
            return failIn("material list", "fewer materials than the count of " + std::to_string(count));
        if (!blockOf("Material", "material list", "the material list of " + block) || !material())
            return false;
    }
    // Anything but '}' after the declared blocks means more materials than were counted.
    if (peek() != '}')
        return failIn("material list", "more materials than the count of " + std::to_string(count));
    ++p;
    for (uint32_t m = 0; m < count; ++m)
        if (!used[m])
            return failIn("material list", "material " + std::to_string(m) + " used by no face");
    return true;
}

// Reads a face colour of four components, a shininess bounded only by the general number limit,
// then two colours of three; an optional TextureFilename block follows.
bool Checker::material()
{
    double shininess = 0;
    if (!openBlock("material", nullptr, false) || !colour(4, "material") || !number(shininess, "material") ||
        !expect(';', "material") || !colour(3, "material") || !colour(3, "material"))
        return false;
    if (peek() != '}') {
        if (!blockOf("TextureFilename", "material", "a material of " + block) ||
            !openBlock("texture file name", nullptr, false) || !textureName("texture file name") ||
            !expect('}', "texture file name"))
            return false;
    }
    return expect('}', "material");
}

// Clearing `block` keeps reasons in the set from naming the last mesh read.
bool Checker::animationSet()
{
    block.clear();
    if (!openBlock("animation set", nullptr, false))
        return false;
    // A set must hold at least one Animation.
    if (peek() == '}')
        return fail("an animation set without animations");
    while (peek() != '}') {
        if (!blockOf("Animation", "animation set", "the animation set") || !animation())
            return false;
    }
    ++p;
    return true;
}

// An optional name, then a "{ FrameName }" reference, then at least one key block.
bool Checker::animation()
{
    std::string_view animated;
    if (!openBlock("animation", nullptr, false) || !expect('{', "animation") || !name(animated, "animation") ||
        !expect('}', "animation"))
        return false;
    // file() allows no Frame after the set, so every frame of the file is already in `frames`
    // here.
    if (!frames.count(animated))
        return fail("an animation of " + std::string(animated) + ", which is no frame of the file");
    if (!animatedFrames.insert(animated).second)
        return fail("two animations of frame " + std::string(animated));
    block = "the animation of " + std::string(animated);
    if (peek() == '}')
        return fail(block + " holds no keys");
    while (peek() != '}') {
        if (!blockOf("AnimationKey", "body", block) || !animationKey())
            return false;
    }
    ++p;
    block.clear();
    return true;
}

// The key type must be 0, 1, 2 or 4, and there must be at least one key. Each key is "time; value
// count; values;;": a scale key reads "10;3;1,1,1;;" before its comma.
bool Checker::animationKey()
{
    uint32_t type = 0, count = 0;
    if (!openBlock("key list", nullptr, false) || !field(type, "key list"))
        return false;
    const int values = keyValues(type);
    if (values == 0)
        return failIn("key list", "key type " + std::to_string(type));
    if (!field(count, "key list"))
        return false;
    if (count == 0)
        return failIn("key list", "no key");
    // Starting at -1 lets the first key have time 0; after that, times must rise strictly.
    int64_t previous = -1;
    auto key = [this, values, &previous](uint32_t) {
        uint32_t time = 0, n = 0;
        if (!field(time, "key list", MaxKeyTime) || !field(n, "key list"))
            return false;
        if (time <= previous)
            return failIn("key list", "key time " + std::to_string(time) + " after " + std::to_string(previous));
        previous = time;
        // The value count must match the one its type has, such as 16 for a matrix key.
        if (n != static_cast<uint32_t>(values))
            return failIn("key list", std::to_string(n) + " values where its type has " + std::to_string(values));
        return numbers(values, ',', "key list") && expect(';', "key list");
    };
    return list(count, "key list", key) && expect('}', "key list");
}

// A scene to load into and a name to load under.
bool canLoad(irr::scene::ISceneManager* scene, const char* path, std::string& why)
{
    // `why` is cleared first, so a caller sees a reason only on refusal.
    why.clear();
    // A non-null scene and a non-empty path are both required.
    if (scene && path && *path)
        return true;
    why = scene ? "no mesh named" : "no scene to load it in";
    return false;
}

}  // namespace mesh_text

bool checkMeshText(const char* text, size_t size, std::string& why)
{
    why.clear();
    // A null text is read as an empty one and so fails as cut short in its header.
    if (!text)
        size = 0;
    mesh_text::Checker checker(text ? text : "", size);
    if (checker.file())
        return true;
    why = checker.why;
    return false;
}

irr::scene::IAnimatedMesh* loadCheckedMesh(irr::scene::ISceneManager* scene, const char* path, std::string& why)
{
    if (!mesh_text::canLoad(scene, path, why))
        return nullptr;
    // A mesh already cached under this path is returned as it is, without being read or checked
    // again.
    if (irr::scene::IAnimatedMesh* loaded = scene->getMeshCache()->getMeshByName(path))
        return loaded;
    // The reader knows the file's type and size before it reads a byte: a
    // file over the limit is refused unread, a pipe or a folder unopened.
    std::string bytes;
    // On failure the reader leaves its reason in `why`, and null is returned.
    if (!readDataFile(path, MaxMeshFileBytes, bytes, why))
        return nullptr;
    return loadCheckedMeshBytes(scene, path, bytes.data(), bytes.size(), why);
}

irr::scene::IAnimatedMesh* loadCheckedMeshBytes(irr::scene::ISceneManager* scene, const char* path,
                                                const char* bytes, size_t size, std::string& why)
{
    if (!mesh_text::canLoad(scene, path, why))
        return nullptr;
    // `why` is left empty when the check passes, so it is set below only if the engine refuses.
    if (!checkMeshText(bytes, size, why))
        return nullptr;
    // The engine reads the very bytes that were checked, not the file again.
    SafeReadFile* memory = new SafeReadFile(bytes, size, path);
    // The engine reads from the in-memory bytes, named by `path`, so nothing can change between
    // the check and the load.
    irr::scene::IAnimatedMesh* mesh = scene->getMesh(memory);
    // Gives up the reference this function took with new, following the engine's reference
    // counting.
    memory->drop();
    // A text that passed the check but that the engine still refuses gets its own reason.
    if (!mesh)
        why = "refused by the engine's loader";
    return mesh;
}

}  // namespace tolvar
